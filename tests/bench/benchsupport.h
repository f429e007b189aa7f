// What the benchmarks share: CPU seconds of this process (user and system, from getrusage), and whether this
// run is the plain test run, where every benchmark keeps to a short version of itself.
#pragma once

#include <QByteArray>
#include <QFile>

#include <sys/resource.h>
#include <unistd.h>

namespace tvr::bench {

inline double cpuSeconds()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The plain test run starts a note naming its own process before the benchmarks (see tests/CMakeLists.txt);
// a benchmark started by that same run is short. Started on its own or by `ctest -L bench`, it is whole.
inline bool shortRun()
{
    if (qEnvironmentVariableIsSet("TVR_BENCH_SHORT"))
        return true;
    QFile note(QString::fromLocal8Bit(qgetenv("TVR_BUILD_DIR")) + QStringLiteral("/bench-short-run"));
    if (!note.open(QIODevice::ReadOnly))
        return false;
    return note.readAll().trimmed().toLongLong() == qint64(getppid());
}

} // namespace tvr::bench
