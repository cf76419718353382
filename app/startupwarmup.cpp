#include "startupwarmup.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QImageReader>
#include <QLibrary>

namespace {

// Loads fontconfig's configuration and font list, as Qt's font database does first. The library
// is the one Qt's platform code already loaded; without it there is nothing to set up early.
void initFontConfig()
{
    using Init = int (*)();
    if (const auto init = reinterpret_cast<Init>(
            QLibrary::resolve(QStringLiteral("fontconfig"), 1, "FcInit")))
        init();
}

// Reading a picture of a format Qt knows itself still loads every image format plugin first, to
// ask whether one of them reads that format too. The style's first icon would do it on the GUI
// thread; the plugins stay loaded for every picture read after.
void loadImagePlugins()
{
    QBuffer nothing;
    QImageReader(&nothing, "png").canRead();
}

} // namespace

StartUpWarmUp::StartUpWarmUp()
    : m_thread(&StartUpWarmUp::run, this)
{
}

StartUpWarmUp::~StartUpWarmUp()
{
    wait();
}

void StartUpWarmUp::applicationMade()
{
    answer(Permission::Granted);
}

void StartUpWarmUp::waitForFonts()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_fontsReady; });
}

void StartUpWarmUp::wait()
{
    answer(Permission::Refused);
    if (m_thread.joinable())
        m_thread.join();
}

void StartUpWarmUp::answer(Permission permission)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_permission == Permission::Pending)
            m_permission = permission;
    }
    m_changed.notify_all();
}

bool StartUpWarmUp::waitForPermission()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_permission != Permission::Pending; });
    return m_permission == Permission::Granted;
}

void StartUpWarmUp::setFontsReady()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_fontsReady = true;
    }
    m_changed.notify_all();
}

void StartUpWarmUp::run()
{
    initFontConfig();
    const bool granted = waitForPermission();
    if (granted)
        QFontDatabase::families();
    setFontsReady();
    if (!granted)
        return;
    loadImagePlugins();
}
