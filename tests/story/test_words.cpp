// The script against the screen: every scene is played step by step, and every balloon and narration on
// the event picture must lie inside its 320 x 320 picture with its tail, the tail must point at the sprite
// of the one who speaks, and each text must have the number of lines its step was written for.
#include "app/mainform.h"
#include "state/gamestate.h"
#include "story/sceneengine.h"
#include "story/words.h"
#include "tests/support/testsupport.h"

#include <QtTest>

#include <map>

using namespace tvr;

namespace {

const QRect kPicture(0, 0, 320, 320);

// Lines of each text, by step: "<step>" for balloon 1, "<step>b" for balloon 2, "<step>n" for narration.
const std::map<SceneId, QString> kLineCounts {
    { SceneId::Prologue,
        "0n:13 1:2 3:2 5:1 7:3 8:1 8b:2 9:2 11:2 12:2 14:2 15:2 16:1 17:3 18:2 19:1 20:3 22:3 23n:3" },
    { SceneId::Stage2,
        "0:3 1:4 2:3 3:2 4:2 5:3 6:4 7:2 8:2 9:3 10:3 11:3 12:2 13:4 14:2 15:3 16:3 17:1 18:2 19:4 20:2" },
    { SceneId::Stage3,
        "0:3 1:2 2:3 3:2 4:3 5:3 6:1 7:2 8:4 9:1 10:4 11:3 12:2 13:4 14:1 16:1 17:2 18:2 19:2 20:1 21:3" },
    { SceneId::Ending,
        "0:3 1:1 2:1 3:3 4:2 5:1 6:2 7:1 8:1 9:1 10:2 11:2 12:2 13:2 14:1 15:2 16:1 17:1 18:3 19:3 20:2 21:2 "
        "22:1 23:1 24:2 25:2 26:2 27:3 28:3 29n:5 30:2 30b:2" },
};

QString slotKey(const SceneText& t)
{
    const char* suffix = t.slot == TextSlot::Narration ? "n" : t.slot == TextSlot::Balloon2 ? "b" : "";
    return QString::number(t.step) + QLatin1String(suffix);
}

const Sprite* speakerSprite(const MainForm& f, const QString& who)
{
    for (int k = 1; k <= 6; ++k)
        if (who == QLatin1String(godKey[std::size_t(k)]))
            return f.godSprite[std::size_t(k)];
    if (who == QLatin1String("bald"))
        return f.bald;
    if (who == QLatin1String("belz"))
        return f.belz;
    if (who == QLatin1String("sata"))
        return f.sata;
    return nullptr;
}

// Where a tail's wedge lies on the event picture.
QRect downWedge(const Sprite* tail) { return QRect(int(tail->left()), int(tail->top()), 5, 8); }
QRect sideWedge(const Sprite* tail) { return QRect(int(tail->left()) + 25, int(tail->top()), 7, 5); }

// Empty when the balloon's tail points at the speaker's sprite; otherwise what is wrong.
QString pointsAt(const QRect& wedge, bool down, const Sprite* speaker)
{
    if (!speaker || !speaker->shown())
        return QStringLiteral("speaker not on screen");
    const QRect body(int(speaker->left()), int(speaker->top()), 32, 32);
    if (down) {
        // The point hangs over the speaker's head: inside its width, at most a few pixels into the figure
        // and not far above it.
        const int tipY = wedge.bottom();
        if (wedge.right() < body.left() || wedge.left() > body.right())
            return QStringLiteral("tail x %1..%2 misses the speaker at x %3..%4")
                .arg(wedge.left()).arg(wedge.right()).arg(body.left()).arg(body.right());
        if (body.top() < tipY - 8 || body.top() > tipY + 32)
            return QStringLiteral("tail point y %1, speaker top %2").arg(tipY).arg(body.top());
        return QString();
    }
    // The point sticks out left towards a speaker standing to the balloon's lower left.
    const int tipX = wedge.left();
    if (body.right() < tipX - 12 || body.left() > tipX)
        return QStringLiteral("side tail point x %1, speaker x %2..%3").arg(tipX).arg(body.left()).arg(body.right());
    if (body.bottom() < wedge.top() - 16 || body.top() > wedge.bottom() + 16)
        return QStringLiteral("side tail y %1, speaker y %2..%3").arg(wedge.top()).arg(body.top()).arg(body.bottom());
    return QString();
}

} // namespace

class WordsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::Environment> env;

private slots:
    void initTestCase() { env = std::make_unique<test::Environment>(); }

    void everyTextHasItsLineCount_data()
    {
        QTest::addColumn<int>("scene");
        QTest::newRow("prologue") << 1;
        QTest::newRow("stage 2") << 2;
        QTest::newRow("stage 3") << 3;
        QTest::newRow("ending") << 4;
    }
    void everyTextHasItsLineCount()
    {
        QFETCH(int, scene);
        const SceneId id = SceneId(scene);
        std::map<QString, int> expected;
        for (const QString& item : kLineCounts.at(id).split(QLatin1Char(' '))) {
            const QStringList kv = item.split(QLatin1Char(':'));
            expected[kv[0]] = kv[1].toInt();
        }
        std::map<QString, int> actual;
        for (const SceneText& t : sceneTexts(id)) {
            QVERIFY2(!actual.count(slotKey(t)), qPrintable(QStringLiteral("text %1 twice").arg(slotKey(t))));
            actual[slotKey(t)] = int(t.lines.size());
            QVERIFY2((t.slot == TextSlot::Narration) == (t.speaker == nullptr), qPrintable(slotKey(t)));
            for (const QString& line : t.lines)
                QVERIFY2(!line.contains(QLatin1Char('\n')) && !line.contains(QLatin1Char('\r')), qPrintable(line));
        }
        QCOMPARE(actual, expected);
    }

    void profilesFitTheMessagePanel()
    {
        MainForm& f = *test::freshMainForm();
        for (int k = 1; k <= 6; ++k) {
            const QStringList lines = profileLines(k);
            QCOMPARE(lines.size(), 4);
            QVERIFY(lines[0].startsWith(godName[std::size_t(k)]));
            QVERIFY(lines[1].isEmpty());
            f.talkset4(profileWords(k), 12, 12);
            const QRect r(f.talkword3->pos(), f.talkword3->textSize());
            // The side panel covers the message panel from x 336 on.
            QVERIFY2(r.right() < 330 && r.bottom() < f.Picture5->height() - 8,
                     qPrintable(QStringLiteral("profile %1 takes %2 x %3").arg(k).arg(r.width()).arg(r.height())));
        }
    }

    // Each step as the player sees it: the texts on screen are the script's, inside the picture, and the
    // balloons point at their speakers.
    void everyStepFitsThePicture_data() { everyTextHasItsLineCount_data(); }
    void everyStepFitsThePicture()
    {
        QFETCH(int, scene);
        const SceneId id = SceneId(scene);
        MainForm& f = *test::freshMainForm();
        GameState& g = state();
        const int last = id == SceneId::Prologue ? 25 : id == SceneId::Stage2 ? 22 : id == SceneId::Stage3 ? 23 : 31;
        QStringList faults;
        int balloonsSeen = 0;
        for (int step = 0; step < last; ++step) {
            if (step == 0) {
                switch (id) {
                case SceneId::Prologue: f.start(); break;
                case SceneId::Stage2: f.ibent2(); break;
                case SceneId::Stage3: f.ibent3(); break;
                case SceneId::Ending: f.ibent4(); break;
                }
            } else {
                f.keyDown(13);
            }
            QCOMPARE(int(g.ibentcount), step);
            const auto fault = [&](const QString& what) { faults << QStringLiteral("step %1: %2").arg(step).arg(what); };
            if (!f.talkword->isHidden()) {
                const QRect r(f.talkword->pos(), f.talkword->textSize());
                if (!kPicture.contains(r))
                    fault(QStringLiteral("text %1,%2 %3x%4 runs off the picture").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
            }
            const struct {
                Label* word;
                RoundBox* box;
                Sprite* down;
                TextSlot slot;
            } balloons[] = { { f.talkword, f.talkbox, f.huki, TextSlot::Balloon1 },
                             { f.talkword2, f.talkbox2, f.huki2, TextSlot::Balloon2 } };
            for (const auto& b : balloons) {
                if (b.box->isHidden())
                    continue;
                ++balloonsSeen;
                const QString tag = b.slot == TextSlot::Balloon1 ? QStringLiteral("balloon 1") : QStringLiteral("balloon 2");
                if (!kPicture.contains(b.box->geometry()))
                    fault(tag + QStringLiteral(" box %1,%2 %3x%4 runs off the picture")
                                    .arg(b.box->x()).arg(b.box->y()).arg(b.box->width()).arg(b.box->height()));
                // Which tail belongs to this balloon: its own down tail under its box, or the shared side
                // tail against its left side.
                QRect wedge;
                bool down = true;
                if (!b.down->isHidden() && int(b.down->top()) == b.box->geometry().bottom()) {
                    wedge = downWedge(b.down);
                } else if (!f.huki3->isHidden() && int(f.huki3->left()) + 31 == b.box->x()) {
                    wedge = sideWedge(f.huki3);
                    down = false;
                } else {
                    fault(tag + QStringLiteral(" has no tail"));
                    continue;
                }
                if (!kPicture.contains(wedge))
                    fault(tag + QStringLiteral(" tail runs off the picture"));
                // The step's own text (a balloon left over from the step before has none).
                for (const SceneText& t : sceneTexts(id)) {
                    if (t.step != step || t.slot != b.slot)
                        continue;
                    if (b.word->text() != joinLines(t.lines))
                        fault(tag + QStringLiteral(" shows another text"));
                    const QString miss = pointsAt(wedge, down, speakerSprite(f, QLatin1String(t.speaker)));
                    if (!miss.isEmpty())
                        fault(tag + QStringLiteral(" (%1, %2 px wide): ").arg(QLatin1String(t.speaker)).arg(b.word->textSize().width()) + miss);
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        int texts = 0;
        for (const SceneText& t : sceneTexts(id))
            texts += t.slot != TextSlot::Narration;
        QVERIFY(balloonsSeen >= texts);
    }
};

QTEST_MAIN(WordsTest)
#include "test_words.moc"
