#pragma once

#include <QByteArray>
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

// What every fuzzer needs once: an application object (portraits are pixmaps, which need the
// GUI one, drawn off screen) and silence, since damaged input makes the readers warn on almost
// every run.
inline void startQuietApplication()
{
    static int argc = 1;
    static char name[] = "skelmarch-fuzzer";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    static QGuiApplication app(argc, argv);
}

inline QByteArray inputBytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}
