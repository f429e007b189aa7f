// The script itself: every text of every scene has the number of lines its step was written for, one text
// per step and slot, a speaker for each balloon and none for narration; and each god's profile, a name with
// its title, a blank line and two lines.
#include "state/gamestate.h"
#include "words/words.h"

#include <QtTest>

#include <map>

using namespace tvr;

namespace {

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

} // namespace

class WordsTest : public QObject {
    Q_OBJECT

private slots:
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

    void profileIsNameBlankAndTwoLines()
    {
        for (int k = 1; k <= 6; ++k) {
            const QStringList lines = profileLines(k);
            QCOMPARE(lines.size(), 4);
            QVERIFY(lines[0].startsWith(godName[std::size_t(k)]));
            QVERIFY(lines[1].isEmpty());
        }
    }

    // What the battle says, each text exactly as the player reads it; a line break is LF then CR, a blank line
    // two of them, numbers in plain digits.
    void battleWords_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("expected");
        const QString g = QStringLiteral("ガイア");
        QTest::newRow("a demon unit met") << encounterWords(g) << "ガイアが敵に遭遇しました";
        QTest::newRow("stage 1's boss met") << bossEncounterWords(g, 1) << "ガイアがバルダースに遭遇しました";
        QTest::newRow("stage 2's boss met") << bossEncounterWords(g, 2) << "ガイアがベルゼビュートに遭遇しました";
        QTest::newRow("stage 3's boss met: ends in a blank") << bossEncounterWords(g, 3) << "ガイアがサタンに遭遇しました ";
        QTest::newRow("no boss outside the stages") << bossEncounterWords(g, 0) + bossNameWords(4) << "";
        QTest::newRow("a blow on the boss") << damageDealtWords(bossNameWords(2), 96) << "ベルゼビュートに 96 のダメージを与えた";
        QTest::newRow("a blow on the god") << damageTakenWords(g, 5) << "ガイアは 5 のダメージを受けた";
        QTest::newRow("a potion") << potionWords(g) << "ガイアは回復薬を飲んだ\n\r\n\r体力が50回復した";
        QTest::newRow("a demon unit beaten") << victoryWords(g, 250) << "ガイアが勝利しました\n\r\n\r250ゴールドを獲得";
        QTest::newRow("the boss beaten") << bossVictoryWords(g) << "ガイアの勝利\n\r\n\r乗っ取られていた城を取り戻した";
        QTest::newRow("the god beaten") << defeatWords(g) << "ガイアは敗北しました";
        QTest::newRow("the retreat") << retreatWords(g) << "ガイアは撤退した";
        QTest::newRow("stage 1's boss comes out") << bossAppearsWords(1) << "バルダースが現れました";
        QTest::newRow("stage 3's boss comes out") << bossAppearsWords(3) << "サタンが現れました";
    }
    void battleWords()
    {
        QFETCH(QString, words);
        QTEST(words, "expected");
    }
};

QTEST_MAIN(WordsTest)
#include "test_words.moc"
