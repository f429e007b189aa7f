// Another copy of the game as far as the settings store sees it: a process of its own that saves one slot
// through the real store, for the tests of copies that save at once or are killed while saving.
//
//   store_saver <config folder> <slot> once <gold> [slow ms]   waits for a line on stdin, saves once, prints
//                                                             "saved" or "refused"
//   store_saver <config folder> <slot> loop                   saves gold 1, 2, 3... until killed, printing
//                                                             each number once the store has taken it
//   store_saver <config folder> <slot> hold                   takes the store's lock, prints "held" and
//                                                             keeps it until killed
//
// "slow ms" stretches the time between a save's reading of the file and its replacing it, as a slow disk
// does, by sleeping before the sync and before the rename.
#include "platform/settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QThread>

#include <cstdio>
#include <iostream>
#include <string>

using namespace tvr;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 2;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, args[1]);
    const QString section = QStringLiteral("user") + args[2];
    const QString mode = args[3];
    auto save = [&](const QString& gold) {
        return saveSettings(QStringLiteral("tvr"), section, { { QStringLiteral("savemode"), QStringLiteral("1") },
                                                              { QStringLiteral("ggold"), gold } });
    };
    if (mode == QLatin1String("once") && args.size() >= 5) {
        const int slowMs = args.size() >= 6 ? args[5].toInt() : 0;
        if (slowMs > 0) {
            setStoreFaultHook([slowMs](StoreStep step, qint64, qint64 size) {
                if (step == StoreStep::Sync || step == StoreStep::Rename)
                    QThread::msleep(ulong(slowMs));
                return size;
            });
        }
        std::string go;
        std::getline(std::cin, go);
        std::puts(save(args[4]) ? "saved" : "refused");
        return 0;
    }
    if (mode == QLatin1String("loop")) {
        for (int gold = 1;; ++gold) {
            if (save(QString::number(gold)))
                std::printf("%d\n", gold);
            std::fflush(stdout);
        }
    }
    if (mode == QLatin1String("hold")) {
        QLockFile lock(settingsFile(QStringLiteral("tvr")) + QStringLiteral(".lock"));
        if (!lock.lock())
            return 1;
        std::puts("held");
        std::fflush(stdout);
        for (;;)
            QThread::sleep(60);
    }
    return 2;
}
