/*
 * Pins down who owns the strings and arrays of the Qel kit, and how null-terminated argument lists
 * become arrays, sequences and spawns. QelString::string hands its caller a reference, whereas
 * stringWithFormat leaves its result to the autorelease pool, which the fixture drains after each
 * test. The array tests build on that by counting references after the caller has let go.
 */
#include "Classes/kit/QelArray.h"
#include "Classes/kit/QelSequence.h"
#include "Classes/kit/QelString.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Ref.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class QelStringArray : public ::testing::Test
{
protected:
    void TearDown() override { engine::AutoreleasePool::shared().drain(); }
};

TEST_F(QelStringArray, SetObjectsWithOnlyNullIsEmpty)
{
    QelArray* array = QelArray::setObjects(nullptr);
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->fetchObjectCount(), 0u);
    EXPECT_EQ(QelArray().fetchObjectCount(), 0u);
}

TEST_F(QelStringArray, SetObjectsKeepsOrderUpToTheNullAndRetains)
{
    QelString* a = QelString::string("a.png");
    QelString* b = QelString::string(std::string("b.png"));
    QelArray* array = QelArray::setObjects(a, b, nullptr);
    // Gives up the caller's references. The array has retained both strings, so they live on with
    // a count of exactly 1.
    a->release();
    b->release();
    ASSERT_EQ(array->fetchObjectCount(), 2u);
    EXPECT_STREQ(static_cast<QelString*>(array->fetchObject(0))->fetchstring(), "a.png");
    EXPECT_STREQ(static_cast<QelString*>(array->fetchObject(1))->fetchstring(), "b.png");
    EXPECT_EQ(array->fetchObject(0)->getReferenceCount(), 1u) << "held by the array alone";
    // Adding null is ignored, so the count stays at 2 and no empty slot appears.
    array->setObject(nullptr);
    EXPECT_EQ(array->fetchObjectCount(), 2u);
    testsupport::LogCapture log;
    EXPECT_EQ(array->fetchObject(2), nullptr);
    EXPECT_FALSE(log.errors().empty()) << "out of range is a logged assertion, not a crash";
}

TEST_F(QelStringArray, StringWithFormatIsAutoreleasedAndFormatsLongText)
{
    std::size_t pending = engine::AutoreleasePool::shared().getPendingCount();
    QelString* name = QelString::stringWithFormat("WaterDrop%d_Animation.png", 12);
    EXPECT_STREQ(name->fetchstring(), "WaterDrop12_Animation.png");
    // One more pending object proves that the result was autoreleased, so callers must not release
    // it.
    EXPECT_EQ(engine::AutoreleasePool::shared().getPendingCount(), pending + 1);
    // Five hundred characters check that long results are not cut short. The format %3.0f turns
    // 42.4 into " 42", padded to three places.
    std::string longText(500, 'x');
    EXPECT_EQ(std::string(QelString::stringWithFormat("%s|%3.0f", longText.c_str(), 42.4f)->fetchstring()),
              longText + "| 42");
}

TEST_F(QelStringArray, StringIsOwnedByTheCallerAndCanBeChanged)
{
    std::size_t pending = engine::AutoreleasePool::shared().getPendingCount();
    // Adopting fits here because string() already returns an owned reference: the pool stays
    // unchanged and the count is 1.
    engine::Ref<QelString> text = engine::Ref<QelString>::adopt(QelString::string("old"));
    EXPECT_EQ(engine::AutoreleasePool::shared().getPendingCount(), pending);
    EXPECT_EQ(text->getReferenceCount(), 1u);
    text->applystring("new");
    EXPECT_STREQ(text->fetchstring(), "new");
}

TEST_F(QelStringArray, SequenceFromAnArrayTakesItsActionsInOrder)
{
    QelArray* array = QelArray::setObjects(engine::DelayTime::create(0.5f), engine::DelayTime::create(0.25f), nullptr);
    // A sequence adds its durations, 0.5 + 0.25 = 0.75, while a spawn runs its actions together
    // and lasts as long as the longest, 0.5.
    EXPECT_FLOAT_EQ(QelSequence::applyWithArray(array)->getDuration(), 0.75f);
    EXPECT_FLOAT_EQ(QelSpawn::applyWithArray(array)->getDuration(), 0.5f);
    EXPECT_EQ(QelSequence::applySequence(engine::DelayTime::create(1), engine::DelayTime::create(2), nullptr)
                  ->getActionCount(),
              2u);
}

} // namespace
