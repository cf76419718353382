#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

// Sets up the fonts on a thread of its own while the start does other work. The first widget
// would otherwise do it on the GUI thread, and most of it is fontconfig reading its
// configuration (dozens of XML files), which needs no application: that starts at once, and
// Qt's font database is filled from it once the application exists. Qt's font database locks
// itself, so a widget that asks for it early waits for the thread rather than repeating it.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    // The application exists: the thread may go on to fill Qt's font database.
    void applicationMade();
    // Returns once the thread has ended; before the application goes, the thread must have.
    void wait();

private:
    enum class Next { Wait, FillDatabase, Stop };

    void run();
    void tell(Next next);

    std::mutex m_mutex;
    std::condition_variable m_told;
    Next m_next = Next::Wait;
    std::thread m_thread;
};
