/*
 * Prepares the process for window tests and gives each test a new main form over reset state.
 * Environment installs process-wide hooks, a manual clock and the watch for unanswered windows,
 * and its destructor removes the form before the hooks. The two when-functions must be called
 * before the click that opens a modal window, because that click does not return until the window
 * closes.
 */
#include "tests/support/testsupport.h"

#include "app/mainform.h"
#include "app/startform.h"
#include "commands/menuform.h"
#include "platform/controls.h"
#include "platform/cues.h"
#include "platform/pacer.h"
#include "platform/pictures.h"
#include "platform/program.h"
#include "platform/timer.h"
#include "state/gamestate.h"
#include "tests/support/modalwatch.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdlib>

namespace tvr::test {

namespace {
// Counts over the whole process and is not reset by freshMainForm, so a test should compare the
// values before and after.
int g_endRequests = 0;

void quietHandler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
{
    // Noise of the offscreen platform and of a machine without audio output.
    static const char* const drop[] = { "propagateSizeHints", "QSoundEffect", "audio", "ALSA", "PulseAudio",
        "pulseaudio", "qt.multimedia", "This plugin does not support" };
    for (const char* d : drop)
        if (msg.contains(QLatin1String(d)) || (ctx.category && QLatin1String(ctx.category).startsWith(QLatin1String("qt.multimedia"))))
            return;
    const QByteArray m = msg.toLocal8Bit();
    switch (type) {
    case QtDebugMsg:
    case QtInfoMsg:
        return;
    default:
        std::fprintf(stderr, "%s\n", m.constData());
        break;
    }
    // The text has been printed by now, so a fatal message such as ModalWatch's still says what
    // went wrong.
    if (type == QtFatalMsg)
        std::abort();
}
} // namespace

Environment::Environment()
{
    qInstallMessageHandler(quietHandler);
    // Keeps settings found through this variable out of the user's own folder; it has to be set
    // before they are first looked up.
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    const QByteArray build = qgetenv("TVR_BUILD_DIR");
    setProgramFolder(build.isEmpty() ? QCoreApplication::applicationDirPath() : QString::fromLocal8Bit(build));
    clearPictureCache();
    installFontSubstitutions();
    ManualClock::install();
    setCuesSilent(true);
    setPassMicros(0);
    setEndProgramHook([] { ++g_endRequests; });
    m_modalWatch = std::make_unique<ModalWatch>();
    // What the player would be told is kept in playerMessages(); no box waits for an answer.
    setTellPlayerHook([](const QString&) { });
}

Environment::~Environment()
{
    // The form goes while the hooks are still in place, so an end request or message from its
    // teardown still reaches them.
    delete mainformIfLoaded();
    setEndProgramHook(nullptr);
    setTellPlayerHook(nullptr);
}

int Environment::endRequests() const
{
    return g_endRequests;
}

MainForm* freshMainForm()
{
    // The windows go before the state and logs are reset, so nothing their teardown writes is left
    // for the new form. The form returned is deleted by the next call or by ~Environment, so
    // callers must neither delete it nor keep a pointer across calls.
    menuform().unload();
    startform().unload();
    delete mainformIfLoaded();
    resetStateForTest();
    resetProgramEndingForTest();
    playedCues().clear();
    reportedDataErrors().clear();
    playerMessages().clear();
    auto* f = new MainForm;
    return f;
}

void whenModal(std::function<void()> answer, int delayMs)
{
    // The delay counts from this call, not from the window's opening, and the answer runs once
    // whether or not a window is open.
    QTimer::singleShot(delayMs, qApp, std::move(answer));
}

void whenShown(std::function<Form*()> form, std::function<void()> answer)
{
    auto* poll = new QTimer(qApp);
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, [poll, form, answer] {
        // Asked again at each tick, so the form may be null until the tested code creates it.
        Form* w = form();
        if (!w || w->isHidden() || !w->isShownModally())
            return;
        // Stopped before the answer so that it runs only once, and deleted later because this code
        // runs inside the timer's own signal.
        poll->stop();
        poll->deleteLater();
        answer();
    });
    poll->start();
}

bool hasBackground(const QWidget& window)
{
    const QRect whole(QPoint(0, 0), window.size());
    const auto sprites = window.findChildren<Sprite*>(Qt::FindDirectChildrenOnly);
    // The first direct child sprite must cover the window exactly with an unscaled picture: in a
    // 320 x 320 window, one of 320 x 319 does not count.
    return !sprites.isEmpty() && sprites.first()->geometry() == whole && sprites.first()->picture().size() == whole.size();
}

} // namespace tvr::test
