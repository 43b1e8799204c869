#pragma once
// Lets one background thread spell (and read the database) in short steps while the GUI
// thread may at any moment need the speller to itself. Hunspell refuses a compound once the
// whole process has used 1/20 s of processor time during its check (SpellDoubt.h), so a word
// the player types must be checked while the background thread stands still: the GUI thread
// announces itself, waits for the step under way to end, and keeps the background thread
// waiting until it is done.

#include <condition_variable>
#include <mutex>

class SpellGate {
public:
    // One step of the background thread: waits while the GUI thread wants the speller.
    template <typename Step>
    auto Worker(Step &&step)
    {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait(lock, [this] { return wanted_ == 0; });
            stepping_ = true;
        }
        struct Done {
            SpellGate &gate;
            ~Done()
            {
                const std::lock_guard<std::mutex> lock(gate.mutex_);
                gate.stepping_ = false;
                gate.changed_.notify_all();
            }
        } done{*this};
        return step();
    }

    // Work that must run while the background thread stands still.
    template <typename Work>
    auto Alone(Work &&work)
    {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            ++wanted_;
            changed_.wait(lock, [this] { return !stepping_; });
        }
        struct Done {
            SpellGate &gate;
            ~Done()
            {
                const std::lock_guard<std::mutex> lock(gate.mutex_);
                --gate.wanted_;
                gate.changed_.notify_all();
            }
        } done{*this};
        return work();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int wanted_ = 0;
    bool stepping_ = false;
};
