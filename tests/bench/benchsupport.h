// What the benchmarks share: CPU seconds of this process (user and system, from getrusage), and whether this
// run is the short version of itself that the checks run.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QtTest>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include <sys/resource.h>

namespace tvr::bench {

// A figure for the reader, printed on standard output when the program ends (the tests' message handler
// keeps the log quiet). A benchmark's function runs more than once; only its last figure stays.
inline void report(const char* key, const char* format, ...)
{
    static std::map<std::string, std::string> figures;
    static const bool printAtExit = std::atexit([] {
        for (const auto& [k, line] : figures)
            std::printf("BENCH  : %s\n", line.c_str());
    }) == 0;
    (void)printAtExit;
    char line[512];
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    figures[key] = line;
}

inline double cpuSeconds()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The short version of a benchmark, run by the checks (TVR_BENCH_SHORT set); started on its own or by
// `ctest -L bench`, it is whole.
inline bool shortRun()
{
    return qEnvironmentVariableIsSet("TVR_BENCH_SHORT");
}

// Runs a benchmark's functions. A figure taken once by hand (a wait, a battle) reports through the event
// counter, which takes no warm-up run: the wall-time measurer would play the whole thing twice. The short
// version goes once through each benchmark loop.
inline int run(QObject& tests, bool measuredOnce)
{
    QStringList args = QCoreApplication::arguments();
    if (measuredOnce)
        args << QStringLiteral("-eventcounter");
    else if (shortRun())
        args << QStringLiteral("-iterations") << QStringLiteral("1");
    return QTest::qExec(&tests, args);
}

} // namespace tvr::bench

#define TVR_BENCH_MAIN(TestObject, measuredOnce) \
    int main(int argc, char* argv[]) \
    { \
        QApplication app(argc, argv); \
        app.setAttribute(Qt::AA_Use96Dpi, true); \
        TestObject tests; \
        return tvr::bench::run(tests, measuredOnce); \
    }
