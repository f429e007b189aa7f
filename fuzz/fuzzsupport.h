// What every fuzz target shares: a quiet offscreen application made once, and a check that turns a broken
// promise into a crash that libFuzzer records with the input that caused it.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace tvr::fuzz {

inline void quiet(QtMsgType, const QMessageLogContext&, const QString&) { }

// One application for the whole run; `gui` for targets that read pictures.
inline void startApplication(bool gui)
{
    static std::unique_ptr<QCoreApplication> app;
    if (app)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    static int argc = 1;
    static char name[] = "tvr-fuzz";
    static char* argv[] = { name, nullptr };
    if (gui)
        app = std::make_unique<QGuiApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
}

inline void expect(bool ok, const char* what)
{
    if (ok)
        return;
    std::fprintf(stderr, "tvr-fuzz: broken promise: %s\n", what);
    std::abort();
}

inline QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace tvr::fuzz
