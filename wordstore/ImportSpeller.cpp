/*
 * Adapts THunspell to the import's speller interface: the calling thread's answers go straight to
 * the shared speller, while each worker thread gets a HunspellHandle of its own, wrapped as a
 * WordSpeller.
 */
#include "wordstore/ImportSpeller.h"

#include "wordstore/Hunspell.h"

namespace {

class HunspellWordSpeller final : public WordSpeller {
public:
    explicit HunspellWordSpeller(std::unique_ptr<HunspellHandle> handle) : handle_(std::move(handle)) {}
    bool Spell(const char *utf8Word) override { return handle_->Spell(utf8Word); }

private:
    std::unique_ptr<HunspellHandle> handle_;
};

} // namespace

bool HunspellImportSpeller::Ready() const
{
    return speller_.Ready();
}

bool HunspellImportSpeller::Spell(const char *utf8Word) const
{
    return speller_.SpellUtf8(utf8Word);
}

std::unique_ptr<WordSpeller> HunspellImportSpeller::OpenHandle() const
{
    std::unique_ptr<HunspellHandle> handle = speller_.OpenHandle();
    // With no dictionary open, or when the library refuses, the null is passed on, so that worker
    // gets no speller.
    if (!handle)
        return nullptr;
    return std::make_unique<HunspellWordSpeller>(std::move(handle));
}
