#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

// Does on a thread of its own what the first widgets would otherwise wait for on the GUI thread.
// The fonts: most of their set-up is fontconfig reading its configuration (dozens of XML files),
// which needs no application, so it starts at once, and Qt's font database is filled from it
// once the application exists. Then the image format plugins, which the style's first icon loads.
// Qt's font database and its plugin loader lock themselves, so a widget that asks for one early
// waits for the thread rather than doing the work a second time.
class StartUpWarmUp
{
public:
    StartUpWarmUp();
    ~StartUpWarmUp();
    StartUpWarmUp(const StartUpWarmUp &) = delete;
    StartUpWarmUp &operator=(const StartUpWarmUp &) = delete;

    // The application exists: the thread may go on to what needs it.
    void applicationMade();
    // Returns once the fonts are set up, so that the first widget finds them ready; called after
    // applicationMade().
    void waitForFonts();
    // Returns once the thread has ended; before the application goes, the thread must have.
    void wait();

private:
    enum class Permission { Pending, Granted, Refused };

    void run();
    bool waitForPermission();
    void answer(Permission permission);
    void setFontsReady();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    Permission m_permission = Permission::Pending;
    bool m_fontsReady = false;
    std::thread m_thread;
};
