// What the battle tests share: a paused field to fight on, a script that presses the command menu's
// buttons, and a recorder of what the battle window shows at every animation wait.
#pragma once

#include "app/mainform.h"
#include "battle/battleform.h"
#include "platform/cues.h"
#include "platform/pacer.h"
#include "platform/pictures.h"
#include "platform/timer.h"
#include "state/gamestate.h"
#include "tests/support/testsupport.h"

#include <QtTest>

#include <functional>
#include <map>

namespace tvr::test {

// Presses the menu's buttons in order, one at each modal showing of the menu; `before(turn, menu)` runs
// just before each press. Should the battle ask for more turns than scripted it retreats, so a fault
// cannot hang the test.
class MenuScript : public QObject {
public:
    using Check = std::function<void(int, MenuForm2&)>;
    MenuScript(QStringList buttons, Check before = {}) : m_buttons(std::move(buttons)), m_before(std::move(before))
    {
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }
    int turns() const { return m_turn; }
    bool overrun() const { return m_overrun; }

private:
    void poll()
    {
        MenuForm2* m = menuform2().peek();
        if (!m || m->isHidden() || !m->isShownModally())
            return;
        QString name;
        if (m_turn < m_buttons.size()) {
            if (m_before)
                m_before(m_turn, *m);
            name = m_buttons[m_turn];
        } else {
            m_overrun = true;
            name = QStringLiteral("retreatButton");
        }
        ++m_turn;
        m->findChild<AniButton*>(name)->click();
    }
    QStringList m_buttons;
    Check m_before;
    QTimer m_timer;
    int m_turn = 0;
    bool m_overrun = false;
};

// Closes whatever a test left of a battle: the command menu, the battle window and their deleted children.
inline void closeBattle()
{
    menuform2().unload();
    battleform().unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A main window with the gods' starting values, god 1 out on the field at (416, 416) next to demon unit 0,
// both timers running, then paused as the contact pauses them.
inline MainForm* contactField(int stage, bool buildStage = false)
{
    MainForm* f = freshMainForm();
    GameState& g = state();
    writeGodstats(g);
    g.stageno = i16(stage);
    g.gcount = 6;
    if (buildStage)
        f->setmap(stage);
    g.ghei[1] = 3000;
    g.ghp[1] = g.gmhp[1];
    f->god2[1]->setPos(416, 416);
    f->god2[1]->show();
    f->mons[0]->setPos(424, 416);
    f->mons[0]->show();
    g.dhei[0] = 3000;
    g.dhstr[0] = g.dhdef[0] = 14;
    f->mtimer[1]->start();
    f->dtimer[0]->start();
    f->stoptimer();
    return f;
}

// What the battle window shows, recorded at every animation wait ("1000", "2000", "5000"), at every
// showing of the command menu ("menu") and when the battle has ended ("end"). Each record is one line: the
// parts that changed since the record before, in a fixed order, as `part=value` joined by " | ":
//   window  whether the battle window itself is on screen
//   godpic  the god's small picture, by the holder it came from (elore, dish, gaea, iguna, nal, gal)
//   god     the god's picture's place, "488,192"
//   boss    "-" when hidden, else the boss picture (bal, bel, sat) and its place, "bal 16,192"
//   g, d    the god's and the demons' soldier icons: runs of icons with the same visibility and the same
//           offset from their place on the grid, "0-29 ~30-49" (shown 0..29 at home, 30..49 hidden),
//           "0@-32,-16 1-29@-64,0 ~30-49@-64,0"
//   cut     the cut-in: "-" when hidden, else sheet#frame @left,top width x height
//   back    the window's background picture
//   b1, b2  the god's and the boss's balloon: "-" when hidden, else its text @left,top of the text
//   msg     the message bar's text, its line breaks written \n and \r ("(hidden)" before the first message)
//   menu    at a showing of the menu: its buttons in order, a disabled one marked "x"
//   cues    the cues asked for since the record before (not carried over)
// A line without changes is just its moment ("1000:"). Once the window is gone the line reads "closed".
class BattleTrace {
public:
    BattleTrace()
    {
        m_cues = playedCues().size();
        setWaitObserver([this](int passes) { record(QString::number(passes)); });
    }
    ~BattleTrace() { setWaitObserver({}); }
    BattleTrace(const BattleTrace&) = delete;
    BattleTrace& operator=(const BattleTrace&) = delete;

    // Runs after each record, with the battle window still as it was recorded (tests look closer there).
    std::function<void(const QString& at)> afterRecord;

    void record(const QString& at)
    {
        std::map<QString, QString> now = look(at == QLatin1String("menu"));
        QStringList parts;
        if (now.empty()) {
            parts << QStringLiteral("closed");
        } else {
            for (const char* key : kKeys) {
                const QString k = QLatin1String(key);
                const auto it = now.find(k);
                if (it == now.end())
                    continue;
                const auto was = m_last.find(k);
                if (was == m_last.end() || was->second != it->second)
                    parts << k + QLatin1Char('=') + it->second;
            }
        }
        QStringList cues;
        for (; m_cues < playedCues().size(); ++m_cues)
            cues << playedCues()[m_cues];
        if (!cues.isEmpty())
            parts << QStringLiteral("cues=") + cues.join(QLatin1Char(','));
        for (auto& [k, v] : now)
            m_last[k] = v;
        m_frames.push_back(now);
        m_lines << at + QLatin1Char(':') + (parts.isEmpty() ? QString() : QLatin1Char(' ') + parts.join(QStringLiteral(" | ")));
        if (afterRecord)
            afterRecord(at);
    }

    const QStringList& lines() const { return m_lines; }
    // The whole look at record i (every part, not only the changes).
    const std::map<QString, QString>& frame(int i) const { return m_frames.at(std::size_t(i)); }

    // Empty when the records are exactly `expected`; otherwise the first difference and the whole trace.
    QString diff(const QStringList& expected) const
    {
        const int n = int(std::max(expected.size(), m_lines.size()));
        for (int i = 0; i < n; ++i) {
            const QString want = i < expected.size() ? expected[i] : QStringLiteral("(nothing)");
            const QString got = i < m_lines.size() ? m_lines[i] : QStringLiteral("(nothing)");
            if (want != got) {
                QString out = QStringLiteral("record %1 differs\n  expected: %2\n  actual:   %3\nwhole trace:\n").arg(i).arg(want, got);
                for (int j = 0; j < m_lines.size(); ++j)
                    out += QStringLiteral("  %1 %2\n").arg(j, 2).arg(m_lines[j]);
                return out;
            }
        }
        return QString();
    }

private:
    static constexpr const char* kKeys[] = { "window", "godpic", "god", "boss", "g", "d", "cut", "back", "b1", "b2", "msg", "menu" };

    static QString num(double v) { return QString::number(v, 'g', 10); }
    static QString place(double x, double y) { return num(x) + QLatin1Char(',') + num(y); }

    // Icon i stands in column i / 10 and row i % 10 of its side's grid.
    static QString icons(const std::array<Sprite*, 50>& side, bool god)
    {
        static const int rowTop[10] = { 120, 136, 152, 168, 184, 208, 224, 240, 256, 272 };
        QStringList runs;
        int first = 0;
        QString runKey;
        auto close = [&](int last) {
            if (runKey.isNull())
                return;
            const bool hidden = runKey.startsWith(QLatin1Char('~'));
            QString r = hidden ? QStringLiteral("~") : QString();
            r += first == last ? QString::number(first) : QStringLiteral("%1-%2").arg(first).arg(last);
            const QString offset = runKey.mid(hidden ? 1 : 0);
            if (offset != QLatin1String("0,0"))
                r += QLatin1Char('@') + offset;
            runs << r;
        };
        for (int i = 0; i < 50; ++i) {
            const Sprite* s = side[std::size_t(i)];
            const double homeLeft = god ? 320 + 32 * (i / 10) : 184 - 32 * (i / 10);
            const QString key = (s->shown() ? QString() : QStringLiteral("~")) + place(s->left() - homeLeft, s->top() - rowTop[i % 10])
                + (s->picture().isNull() ? QStringLiteral(" (no picture)") : QString());
            if (key != runKey) {
                close(i - 1);
                first = i;
                runKey = key;
            }
        }
        close(49);
        return runs.join(QLatin1Char(' '));
    }

    // The god's balloon hangs its tail below the box's right end, the boss's below its left end; the box
    // stands 5 pixels round the text.
    static QString balloon(const RoundBox* box, const Label* word, const Sprite* tail, bool tailRight)
    {
        if (!box->shown() && !word->shown() && !tail->shown())
            return QStringLiteral("-");
        QString out = word->text() + QStringLiteral(" @") + place(word->x(), word->y());
        if (!box->shown() || !word->shown() || !tail->shown())
            out += QStringLiteral(" (partly hidden)");
        if (box->geometry() != QRect(word->x() - 5, word->y() - 5, word->width() + 10, word->height() + 10))
            out += QStringLiteral(" (box off the text)");
        const double tailLeft = box->x() + (tailRight ? box->width() - 12 : 8);
        if (tail->left() != tailLeft || tail->top() != box->y() + box->height() - 1)
            out += QStringLiteral(" (tail off the box)");
        if (tail->picture().isNull())
            out += QStringLiteral(" (no tail picture)");
        return out;
    }

    static QString pictureOf(const QPixmap& p, std::initializer_list<std::pair<const Sprite*, const char*>> holders)
    {
        for (const auto& [s, name] : holders)
            if (!p.isNull() && s->picture().cacheKey() == p.cacheKey())
                return QLatin1String(name);
        return p.isNull() ? QStringLiteral("none") : QStringLiteral("other");
    }

    // The background by the name of the picture the window's surface really shows: the name it was given, and
    // "(not shown)" after it when the surface holds something else.
    static QString backgroundShown(const BattleForm& b)
    {
        static std::map<QString, QImage> files;
        const QString name = b.backgroundName();
        auto it = files.find(name);
        if (it == files.end()) {
            const auto img = loadPicture(name);
            it = files.emplace(name, img ? img->convertToFormat(QImage::Format_RGB32) : QImage()).first;
        }
        return it->second == b.background ? name : name + QStringLiteral(" (not shown)");
    }

    static std::map<QString, QString> look(bool atMenu)
    {
        std::map<QString, QString> m;
        const BattleForm* b = battleform().peek();
        if (!b)
            return m;
        m[QStringLiteral("window")] = b->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden");
        m[QStringLiteral("godpic")] = pictureOf(b->godc->picture(), { { b->holder[1], "elore" }, { b->holder[2], "dish" },
            { b->holder[3], "gaea" }, { b->holder[4], "iguna" }, { b->holder[5], "nal" }, { b->holder[6], "gal" } });
        m[QStringLiteral("god")] = place(b->godc->left(), b->godc->top());
        m[QStringLiteral("boss")] = b->dbossc->shown()
            ? pictureOf(b->dbossc->picture(), { { b->bal, "bal" }, { b->bel, "bel" }, { b->sat, "sat" } }) + QLatin1Char(' ')
                + place(b->dbossc->left(), b->dbossc->top())
            : QStringLiteral("-");
        m[QStringLiteral("g")] = icons(b->gheic, true);
        m[QStringLiteral("d")] = icons(b->dheic, false);
        const Surface* v = b->visualpic;
        m[QStringLiteral("cut")] = v->shown()
            ? QStringLiteral("%1 @%2 %3x%4").arg(b->cutinName(), place(v->x(), v->y())).arg(v->width()).arg(v->height())
            : QStringLiteral("-");
        m[QStringLiteral("back")] = backgroundShown(*b);
        m[QStringLiteral("b1")] = balloon(b->talkbox, b->talkword, b->huki, true);
        m[QStringLiteral("b2")] = balloon(b->talkbox2, b->talkword2, b->huki2, false);
        const Label* w = b->talkword1;
        QString text = w->text();
        text.replace(QLatin1Char('\n'), QStringLiteral("\\n")).replace(QLatin1Char('\r'), QStringLiteral("\\r"));
        m[QStringLiteral("msg")] = w->shown()
            ? (w->pos() == QPoint(16, 16) ? text : text + QStringLiteral(" @") + place(w->x(), w->y()))
            : QStringLiteral("(hidden)");
        if (atMenu) {
            if (const MenuForm2* menu = menuform2().peek()) {
                QStringList buttons;
                for (const AniButton* a : { menu->attackButton, menu->godAttackButton, menu->specialButton, menu->itemButton, menu->retreatButton })
                    buttons << (a->isEnabled() ? QString() : QStringLiteral("x")) + a->caption();
                m[QStringLiteral("menu")] = buttons.join(QLatin1Char(' '));
            }
        }
        return m;
    }

    QStringList m_lines;
    std::vector<std::map<QString, QString>> m_frames;
    std::map<QString, QString> m_last;
    qsizetype m_cues = 0;
};

#define TVR_COMPARE_TRACE(trace, expected)                                                                   \
    do {                                                                                                     \
        const QString d_ = (trace).diff(expected);                                                           \
        QVERIFY2(d_.isEmpty(), qPrintable(d_));                                                              \
    } while (false)

} // namespace tvr::test
