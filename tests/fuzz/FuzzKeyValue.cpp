// The key-value store's file: any stored text loads (keeping what it can), and what the store
// then saves reads back cleanly and saves to the same text again.

#include "engine/backend/KeyValueStorage.h"
#include "engine/services/KeyValueStore.h"
#include "tests/fuzz/FuzzSupport.h"

#include <memory>
#include <string>

namespace
{

/// The stored text in memory, as the browser's local storage keeps it under a key.
class MemoryStorage : public engine::KeyValueStorage
{
public:
    explicit MemoryStorage(std::string* text, std::string* damaged) : m_text(text), m_damaged(damaged) {}
    bool read(std::string& contents) override
    {
        contents = *m_text;
        return true;
    }
    bool write(const std::string& contents) override
    {
        *m_text = contents;
        return true;
    }
    std::string describe() const override { return "memory"; }
    std::string keepDamaged(const std::string& contents) override
    {
        *m_damaged = contents;
        return "memory copy";
    }

private:
    std::string* m_text;
    std::string* m_damaged;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::quietLog();
    std::string text(reinterpret_cast<const char*>(data), size), damaged;
    engine::KeyValueStore store;
    store.setStorage(std::make_unique<MemoryStorage>(&text, &damaged));
    int errorsBefore = fuzzsupport::errorLines();
    (void)store.getBool("isAdColonyAdAvailable");
    (void)store.getString("name");
    (void)store.getInteger("count");
    bool wasDamaged = fuzzsupport::errorLines() != errorsBefore;
    fuzzsupport::expect(!wasDamaged || damaged == std::string(reinterpret_cast<const char*>(data), size),
                        "damaged text is kept whole");
    fuzzsupport::expect(store.flush(), "saving to memory succeeds");
    const std::string saved = text;

    store.reload();
    errorsBefore = fuzzsupport::errorLines();
    (void)store.hasKey("anything");
    fuzzsupport::expect(fuzzsupport::errorLines() == errorsBefore, "what the store saved reads back cleanly");
    fuzzsupport::expect(store.flush() && text == saved, "and saves to the same text");
    return 0;
}
