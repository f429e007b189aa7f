// The script against the screen: every scene is played step by step, and every balloon and narration on
// the event picture must lie inside its 320 x 320 picture with its tail, the tail must point at the sprite
// of the one who speaks, and the gods' profiles fit the message panel.
#include "app/mainform.h"
#include "state/gamestate.h"
#include "story/sceneengine.h"
#include "tests/support/testsupport.h"
#include "words/words.h"

#include <QtTest>

using namespace tvr;

namespace {

const QRect kPicture(0, 0, 320, 320);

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

class WordsOnScreenTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::Environment> env;

private slots:
    void initTestCase() { env = std::make_unique<test::Environment>(); }

    void profilesFitTheMessagePanel()
    {
        MainForm& f = *test::freshMainForm();
        for (int k = 1; k <= 6; ++k) {
            f.talkset4(profileWords(k), 12, 12);
            const QRect r(f.talkword3->pos(), f.talkword3->textSize());
            // The side panel covers the message panel from x 336 on.
            QVERIFY2(r.right() < 330 && r.bottom() < f.Picture5->height() - 8,
                     qPrintable(QStringLiteral("profile %1 takes %2 x %3").arg(k).arg(r.width()).arg(r.height())));
        }
    }

    // Each step as the player sees it: the texts on screen are the script's, inside the picture, and the
    // balloons point at their speakers.
    void everyStepFitsThePicture_data()
    {
        QTest::addColumn<int>("scene");
        QTest::newRow("prologue") << 1;
        QTest::newRow("stage 2") << 2;
        QTest::newRow("stage 3") << 3;
        QTest::newRow("ending") << 4;
    }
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

QTEST_MAIN(WordsOnScreenTest)
#include "test_words_on_screen.moc"
