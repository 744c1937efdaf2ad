/*
 * Puts one live patient on a bare scene inside a headless game and lets tests drive it by frames
 * and touches. A suite shares a single host, while SetUp gives each test reset state and a new
 * stage. Touches reaching the stage are turned into scene points and handed to the patient, and
 * the part queries read from whichever stage newStage made last.
 */
#include "tests/scenarios/PatientStage.h"

#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelLayer.h"
#include "Classes/state/GameState.h"
#include "engine/core/Random.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/Paths.h"

namespace testsupport
{

std::unique_ptr<host::HeadlessHost> PatientFixture::s_game;

PatientStage* PatientStage::create(const PatientTraits& traits)
{
    auto* stage = new PatientStage();
    QelImage::imageAdd(stage, "baground-ipad.png", 384, 512);
    // The layer has to exist before CreateCharacter, which is given it for the patient. It is
    // created without a parent and then added by hand, so that this code sets its z order, 1.
    stage->characterLayer = QelLayer::layerAdd(nullptr);
    stage->addChild(stage->characterLayer, 1);
    stage->live = LivePatient::CreateCharacter(stage->characterLayer, traits);
    stage->live->CharacterSelect();
    stage->setTouchEnabled(true);
    return engine::autoreleased(stage);
}

engine::Vec2 PatientStage::touchPoint(const std::vector<engine::Touch*>& touches) const
{
    // Only the first finger counts, so the list must not be empty. The I5_Heigt shift is made in
    // view coordinates and therefore has to come before convertToGL.
    engine::Vec2 view = touches.front()->getLocationInView();
    if (checkwinsize == 1)
        view.y += static_cast<float>(I5_Heigt);
    return engine::Director::getInstance().convertToGL(view);
}

void PatientStage::xtTouchesBegan(const std::vector<engine::Touch*>& touches)
{
    touch_point = touchPoint(touches);
    live->patientTouchBegan(touch_point);
}

void PatientStage::xtTouchesMoved(const std::vector<engine::Touch*>& touches)
{
    touch_point = touchPoint(touches);
    live->patientTouchMoved(touch_point);
}

void PatientStage::xtTouchesEnded(const std::vector<engine::Touch*>& touches)
{
    touch_point = touchPoint(touches);
    live->patientTouchEnded(touch_point);
}

void PatientFixture::SetUpTestSuite()
{
    s_game = std::make_unique<host::HeadlessHost>();
    host::HeadlessOptions options;
    options.resourceDir = resourceDir();
    options.writableDir = makeTempDir("patient");
    ASSERT_TRUE(s_game->start(options));
    s_game->runFrames(2);
}

void PatientFixture::TearDownTestSuite()
{
    s_game.reset();
}

void PatientFixture::SetUp()
{
    ASSERT_TRUE(s_game);
    resetGameState();
    newStage();
}

void PatientFixture::TearDown()
{
    resetGameState();
}

void PatientFixture::newStage(const PatientTraits& traits, std::uint64_t seed)
{
    // Seeding precedes the build, so random draws made while the patient is created repeat from
    // run to run as well. The single frame runs before m_firstFrame is read; frameNow() is
    // therefore 0 when newStage returns.
    engine::Random::seed(seed);
    engine::Scene* scene = engine::Scene::create();
    m_stage = PatientStage::create(traits);
    scene->addChild(m_stage);
    engine::Director::getInstance().replaceScene(scene);
    s_game->runFrames(1);
    m_firstFrame = engine::Director::getInstance().getFrameCount();
}

void PatientFixture::frames(int count)
{
    s_game->runFrames(count);
}

void PatientFixture::touch(engine::TouchPhase phase, float x, float y)
{
    s_game->touch(phase, engine::Vec2(x, y));
}

int PatientFixture::frameNow() const
{
    return static_cast<int>(engine::Director::getInstance().getFrameCount() - m_firstFrame);
}

QelImage* PatientFixture::part(PatientPart which) const
{
    return live()->patient().part(which);
}

engine::Vec2 PatientFixture::rest(PatientPart which) const
{
    return live()->patient().rest(which);
}

std::string PatientFixture::file(PatientPart which) const
{
    return part(which)->getDescriptionFile();
}

} // namespace testsupport
