#include "fontwarmup.h"

#include <QFontDatabase>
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

} // namespace

FontWarmUp::FontWarmUp()
    : m_thread(&FontWarmUp::run, this)
{
}

FontWarmUp::~FontWarmUp()
{
    wait();
}

void FontWarmUp::applicationMade()
{
    tell(Next::FillDatabase);
}

void FontWarmUp::wait()
{
    tell(Next::Stop);
    if (m_thread.joinable())
        m_thread.join();
}

void FontWarmUp::tell(Next next)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_next == Next::Wait)
            m_next = next;
    }
    m_told.notify_one();
}

void FontWarmUp::run()
{
    initFontConfig();
    Next next = Next::Wait;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_told.wait(lock, [this] { return m_next != Next::Wait; });
        next = m_next;
    }
    if (next == Next::FillDatabase)
        QFontDatabase::families();
}
