// The script. Each balloon is written for the place its step puts it: a line may only be as wide as the
// balloon's room to the right edge of the 320 x 320 picture, and a balloon whose tail hangs from its right
// end is written to the width that brings the tail over its speaker. tests/story/test_words_on_screen.cpp measures
// every text on the real screen, so a rewrite that runs off the picture or misses its speaker shows up there.
//
// Voices: エロール quiet and curt (俺); ディッシュ rough and cheerful (あたし); ガイア calm and measured;
// イグナストス few words, often opening with a silence; ナルティトー gentle; ガルシオン loose and flippant;
// バルダース a boastful brute (オレ様); ベルゼビュート a stiff retainer; サタン a vain king (余).
#include "words/words.h"

namespace tvr {

namespace {

using T = TextSlot;

// Steps 2, 4, 6, 10, 13 and 21 have no entry, so sceneWords returns an empty string for them; step
// 8 has two, told apart only by their slot. Each "" in a narration becomes a blank line once
// joined, and two in a row leave a wider gap between paragraphs, so the blanks are part of the
// layout and count towards its height.
const std::vector<SceneText> kPrologue {
    { 0, T::Narration, nullptr,
        { "神々の住まう世界、神界。", "", "そこには長い間、平和な時が流れていた。", "", "",
            "しかし、神界の征服をもくろむ魔王は、", "", "その野望を胸に秘め、", "",
            "ひそかに計画を進めていたのだった。", "", "", "そして、ある日……" } },
    { 1, T::Balloon1, "dish", { "なんだってぇ！？", "もう一度言ってみな！" } },
    { 3, T::Balloon1, "elore", { "何度でも言うさ。", "悪いのはお前だ。" } },
    { 5, T::Balloon1, "nal", { "どうかしたの？" } },
    { 7, T::Balloon1, "gal", { "ほっとけって。", "いつもの", "痴話ゲンカさ。" } },
    { 8, T::Balloon1, "elore", { "誰が恋人だ。" } },
    { 8, T::Balloon2, "dish", { "ガルシオン！", "あんたは黙ってな！" } },
    { 9, T::Balloon1, "gal", { "ナルティトー、", "あいつら怖ぇ〜。" } },
    { 11, T::Balloon1, "nal", { "ふたりとも", "破壊の神だもの。" } },
    { 12, T::Balloon1, "gaea", { "二人とも、痴話ゲンカはそこまでだ。", "今はそれどころではないぞ。" } },
    { 14, T::Balloon1, "elore", { "だから違うと……。", "ガイア、何事だ？" } },
    { 15, T::Balloon1, "gaea", { "魔族どもが", "神界に攻めてきた。" } },
    { 16, T::Balloon1, "gal", { "マジかよ〜！" } },
    { 17, T::Balloon1, "dish", { "戦争だって！？", "ひさしぶりに", "暴れられるじゃん！" } },
    { 18, T::Balloon1, "elore", { "はしゃぐな。", "子どもか。" } },
    { 19, T::Balloon1, "dish", { "なんだとぉ！？" } },
    { 20, T::Balloon1, "iguna", { "……言い争っている暇はない。", "こうしている間にも、", "魔族は攻めてくる。" } },
    { 22, T::Balloon1, "nal", { "そうね。", "魔族を神界から", "追い払わなきゃ。" } },
    { 23, T::Narration, nullptr, { "こうして六人の神々は、", "", "魔王軍との戦いに出陣するのであった。" } },
};

// One Balloon1 entry for each step from 0 to 20. The step number is the only tie between a line
// and its picture, so inserting a step means renumbering the entries after it.
const std::vector<SceneText> kStage2 {
    { 0, T::Balloon1, "bald", { "おい、貴様ら！", "オレ様をどうする", "つもりだ！？" } },
    { 1, T::Balloon1, "nal", { "あの……", "魔王軍のこと、", "教えてくれる", "かしら？" } },
    { 2, T::Balloon1, "bald", { "へっへっへ、いい女だ。", "今夜オレ様の相手を", "するなら話してやるぜ。" } },
    { 3, T::Balloon1, "nal", { "えっ……", "あ、あの……" } },
    { 4, T::Balloon1, "gal", { "ナルティトーに", "手ぇ出すなよ！" } },
    { 5, T::Balloon1, "bald", { "フン！", "誰が貴様らなんぞに", "しゃべるものか！" } },
    { 6, T::Balloon1, "gaea", { "やれやれ……。", "手荒なまねは", "したくなかったが、", "しかたあるまい。" } },
    { 7, T::Balloon1, "dish", { "さーて、どの拷問が", "お好みかな？" } },
    { 8, T::Balloon1, "elore", { "その強がりが、", "何分もつだろうな。" } },
    { 9, T::Balloon1, "bald", { "ま、待て！", "神ともあろう者が", "拷問なぞしていいのか！" } },
    { 10, T::Balloon1, "gaea", { "気をつけたほうがいい。", "あの二人は容赦を知らぬ", "破壊の神だからな。" } },
    { 11, T::Balloon1, "iguna", { "……冷酷で狡猾、そして残忍。", "破壊と殺戮をこよなく愛する", "恐ろしい神々だ。" } },
    { 12, T::Balloon1, "bald", { "わ、わかった！", "全部話す、許してくれ！" } },
    { 13, T::Balloon1, "elore", { "待て、イグナストス。", "ディッシュはともかく", "俺には破壊や殺戮の", "趣味などない。" } },
    { 14, T::Balloon1, "dish", { "あたしにだって", "そんな趣味ないよ！" } },
    { 15, T::Balloon1, "gal", { "いや〜、しかし", "あいつのビビりよう、", "傑作だったぜ！" } },
    { 16, T::Balloon1, "nal", { "さっきは", "ほんとに", "ありがとう" } },
    { 17, T::Balloon1, "gal", { "い、いやぁ……" } },
    { 18, T::Balloon1, "gaea", { "ガルシオン、", "なぜ赤くなっている？" } },
    { 19, T::Balloon1, "iguna",
        { "……バルダースの話では、", "今度は魔王自らが", "軍を率いているらしい。", "奴らは本気で神界を奪う気だ。" } },
    { 20, T::Balloon1, "dish", { "上等じゃん！", "返り討ちにしてやる！" } },
};

// Step 15 is silent. Steps 8 and 9 split one speech of the same speaker: the quotation opens and
// closes within step 8 and step 9 finishes the sentence, so the two must be reworded together.
const std::vector<SceneText> kStage3 {
    { 0, T::Balloon1, "belz", { "ディッシュ……", "すべては貴様の", "せいなのだ！" } },
    { 1, T::Balloon1, "dish", { "あたしが何を", "したってのさ？" } },
    { 2, T::Balloon1, "belz", { "忘れたとは言わせぬ！", "我らが麗しき魔王様に", "貴様がした仕打ちを！" } },
    { 3, T::Balloon1, "dish", { "魔王に……？", "うーん……" } },
    { 4, T::Balloon1, "dish", { "あ！", "そういや前に", "求婚されたっけ。" } },
    { 5, T::Balloon1, "gaea", { "求婚だと……？", "そんな話は", "初耳だぞ。" } },
    { 6, T::Balloon1, "elore", { "……" } },
    { 7, T::Balloon1, "gal", { "で、で？", "なんて返事したのさ？" } },
    { 8, T::Balloon1, "dish", { "「あんたみたいな", "スケベ親父と", "誰が結婚するか！", "一昨日来な！」" } },
    { 9, T::Balloon1, "dish", { "って言ってやった。" } },
    { 10, T::Balloon1, "gal", { "ぶわははは！", "そりゃそうだ！", "魔王のド変態ぶりは", "有名だもんな！" } },
    { 11, T::Balloon1, "gaea", { "ふられた腹いせに", "神界を攻めるとは", "あきれたものだ。" } },
    { 12, T::Balloon1, "iguna", { "……魔王の気持ちも、", "わからなくはない。" } },
    { 13, T::Balloon1, "belz", { "魔王様は妃の座を", "与えようとされたのだ！", "こんながさつな女の", "どこがいいのやら！" } },
    { 14, T::Balloon1, "elore", { "黙れ、下衆が。" } },
    { 16, T::Balloon1, "nal", { "飛んでったわね。" } },
    { 17, T::Balloon1, "gal", { "あ〜あ、これじゃ", "何も聞き出せねぇよ。" } },
    { 18, T::Balloon1, "dish", { "エロール、", "なに怒ってんのさ？" } },
    { 19, T::Balloon1, "elore", { "何でもない。", "今日は機嫌が悪いんだ。" } },
    { 20, T::Balloon1, "iguna", { "……素直じゃないな。" } },
    { 21, T::Balloon1, "gaea", { "断り方にも問題はあったろうが、", "民を巻き込むなど許されぬ。", "さあ、魔王のもとへ急ぐぞ！" } },
};

// Step 29 is the scene's only narration, and step 30 is the only step with two balloons, one entry
// per slot. sceneTexts also hands out this table for any scene value it has no case for.
const std::vector<SceneText> kEnding {
    { 0, T::Balloon1, "sata", { "ディッシュよ、", "余のような完璧な男の", "どこが不満なのだ？" } },
    { 1, T::Balloon1, "dish", { "その性格だよ！" } },
    { 2, T::Balloon1, "gal", { "ぶはっ！" } },
    { 3, T::Balloon1, "sata", { "ふふ、その口の悪さも", "また愛らしい……。", "ああ、ディッシュ！" } },
    { 4, T::Balloon1, "dish", { "ちょ、ちょっと！", "離せってば！" } },
    { 5, T::Balloon1, "iguna", { "……エロール、助けないのか？" } },
    { 6, T::Balloon1, "elore", { "……俺には", "関係のないことだ。" } },
    { 7, T::Balloon1, "gaea", { "まったく素直じゃないな。" } },
    { 8, T::Balloon1, "dish", { "きゃあっ！" } },
    { 9, T::Balloon1, "elore", { "……！" } },
    { 10, T::Balloon1, "gal", { "てめぇ！", "何しやがる！" } },
    { 11, T::Balloon1, "sata", { "殺してしまえば、", "永遠に余のものだ！" } },
    { 12, T::Balloon1, "nal", { "ディッシュ！", "けがはない？" } },
    { 13, T::Balloon1, "dish", { "う、うん……", "なんとかね。" } },
    { 14, T::Balloon1, "sata", { "な、何だこの揺れは！" } },
    { 15, T::Balloon1, "gal", { "やべぇ！", "エロールが……" } },
    { 16, T::Balloon1, "gaea", { "いかん、キレたぞ……。" } },
    { 17, T::Balloon1, "elore", { "うおおおおおっ！！" } },
    { 18, T::Balloon1, "gal", { "あ〜あ、", "また吹っ飛んだ", "けどよ……" } },
    { 19, T::Balloon1, "gaea", { "エロール、", "もう十分だ。", "奴はもういないぞ。" } },
    { 20, T::Balloon1, "elore", { "ぐるるる……", "ガアアアアッ！！" } },
    { 21, T::Balloon1, "nal", { "我を忘れてるわ。", "止めないと！" } },
    { 22, T::Balloon1, "gaea", { "このままでは城が吹き飛ぶ！" } },
    { 23, T::Balloon1, "dish", { "エロール！" } },
    { 24, T::Balloon1, "dish", { "エロール……", "もういいんだよ。" } },
    { 25, T::Balloon1, "elore", { "……ディ……", "ディッシュ……？" } },
    { 26, T::Balloon1, "dish", { "もしかして、", "あたしのために怒ったの？" } },
    { 27, T::Balloon1, "elore", { "ち、違う……。", "今日も機嫌が", "悪かっただけだ。" } },
    { 28, T::Balloon1, "dish", { "あははっ、", "素直じゃないねぇ。", "……ありがとね。" } },
    { 29, T::Narration, nullptr,
        { "こうして神界に再び平和が訪れた。", "", "しかし、ディッシュとエロールの", "",
            "痴話ゲンカは、相変わらず続くのであった。" } },
    { 30, T::Balloon1, "elore", { "誰がこんな", "がさつな女を。" } },
    { 30, T::Balloon2, "dish", { "それはこっちの", "セリフだよっ！" } },
};

// Indexed directly by god number, so slot 0 is an empty filler and the order of the rows is the
// numbering 1..6. The second entry of each row is the blank line between the title and the
// description.
const QStringList kProfiles[7] = {
    {},
    { "エロール　―破壊と光の神―", "", "物静かで思慮深いが、なぜか", "ディッシュとだけはいつも喧嘩になる。" },
    { "ディッシュ　―破壊の炎神―", "", "気が短く、思ったことはすぐ口に出す。", "けれど根はさっぱりとして明るい女神。" },
    { "ガイア　―大地の神―", "", "いつも冷静沈着で、", "神々の誰もが頼りにする存在。" },
    { "イグナストス　―雷の神―", "", "無口で、めったに口を開かない。", "そのせいか、よく存在を忘れられる。" },
    { "ナルティトー　―水の女神―", "", "おっとりとして心やさしく、", "誰に対してもおだやかな女神。" },
    { "ガルシオン　―風の神―", "", "のんきで軽いお調子者。", "ナルティトーにぞっこんらしい。" },
};

} // namespace

// Shared by the multi-line texts below, so they all break the same way. The separator goes only
// between entries: { "A", "", "B" } becomes A, LF CR, LF CR, B, which shows one blank line. An
// empty list gives an empty string, and a single line comes back with no break added.
QString joinLines(const QStringList& lines)
{
    return lines.join(QStringLiteral("\n\r"));
}

// Returns a reference to a table that lives as long as the program, so callers may keep it, and
// nothing is copied.
const std::vector<SceneText>& sceneTexts(SceneId scene)
{
    switch (scene) {
    case SceneId::Prologue: return kPrologue;
    case SceneId::Stage2: return kStage2;
    case SceneId::Stage3: return kStage3;
    // Ending leaves the switch for the return below, which also gives a value outside the enum a
    // valid table to refer to.
    case SceneId::Ending: break;
    }
    return kEnding;
}

QString sceneWords(SceneId scene, int step, TextSlot slot)
{
    // A linear search in which the first match wins, so a second entry with the same step and slot
    // would never be shown. In the prologue, step 8 with Balloon2 passes over the Balloon1 entry
    // and finds the one after it.
    for (const SceneText& t : sceneTexts(scene))
        if (t.step == step && t.slot == slot)
            return joinLines(t.lines);
    return QString();
}

QStringList profileLines(int god)
{
    // Checked before indexing, since the table ends at 6; 0, negative numbers and 7 upwards all
    // give an empty list.
    if (god < 1 || god > 6)
        return {};
    return kProfiles[god];
}

QString profileWords(int god)
{
    // An out-of-range god needs no check here: profileLines gives an empty list, which joins to an
    // empty string.
    return joinLines(profileLines(god));
}

QString stageTitleWords(int stage)
{
    return QStringLiteral("STAGE %1").arg(stage);
}

QString closingWords()
{
    // The empty QString in the middle stands for a blank line, here and in the other joined
    // messages.
    return joinLines({ QStringLiteral("おしまい！"), QString(), QStringLiteral("Thank you for your playing....See you!") });
}

QString gameOverWords(int overmode)
{
    // Any mode other than 1 or 2 leaves the reason empty; the heading and the breaks after it are
    // still returned.
    const QString reason = overmode == 1 ? QStringLiteral("敵に城を乗っ取られた")
                         : overmode == 2 ? QStringLiteral("全滅した")
                                         : QString();
    return joinLines({ QStringLiteral("GAME OVER"), QString(), reason });
}

QString bossNameWords(int stage)
{
    switch (stage) {
    case 1: return QStringLiteral("バルダース");
    case 2: return QStringLiteral("ベルゼビュート");
    case 3: return QStringLiteral("サタン");
    // The empty name is a signal as well as a fallback: bossEncounterWords tests for it to drop
    // its whole message.
    default: return QString();
    }
}

QString encounterWords(const QString& god)
{
    return god + QStringLiteral("が敵に遭遇しました");
}

QString bossEncounterWords(const QString& god, int stage)
{
    const QString boss = bossNameWords(stage);
    // Without this test, a stage with no boss would give a sentence with a hole where the name
    // belongs.
    if (boss.isEmpty())
        return QString();
    // サタン's line has always ended in a blank; the bar shows it so.
    return god + QStringLiteral("が") + boss + QStringLiteral("に遭遇しました") + (stage == 3 ? QStringLiteral(" ") : QString());
}

QString damageDealtWords(const QString& enemy, int damage)
{
    return enemy + QStringLiteral("に ") + QString::number(damage) + QStringLiteral(" のダメージを与えた");
}

QString damageTakenWords(const QString& god, int damage)
{
    return god + QStringLiteral("は ") + QString::number(damage) + QStringLiteral(" のダメージを受けた");
}

QString potionWords(const QString& god)
{
    // The 50 is fixed text, not a value passed in, so it has to be kept in step by hand with the
    // amount a potion restores.
    return joinLines({ god + QStringLiteral("は回復薬を飲んだ"), QString(), QStringLiteral("体力が50回復した") });
}

QString victoryWords(const QString& god, int gold)
{
    // The gold is printed as plain digits with no thousands separator, so 1500 reads 1500ゴールドを獲得.
    return joinLines({ god + QStringLiteral("が勝利しました"), QString(), QString::number(gold) + QStringLiteral("ゴールドを獲得") });
}

QString bossVictoryWords(const QString& god)
{
    return joinLines({ god + QStringLiteral("の勝利"), QString(), QStringLiteral("乗っ取られていた城を取り戻した") });
}

QString defeatWords(const QString& god)
{
    return god + QStringLiteral("は敗北しました");
}

QString retreatWords(const QString& god)
{
    return god + QStringLiteral("は撤退した");
}

QString bossAppearsWords(int stage)
{
    // Expects a stage from 1 to 3, because the name is joined on without a test for an empty one.
    return bossNameWords(stage) + QStringLiteral("が現れました");
}

QString hpBalloonWords(int band, bool boss)
{
    // Ordered from weakest to strongest, with the band as the index, so the order of the strings
    // carries meaning. They are stored as narrow strings and decoded as UTF-8 on return, so this
    // file must stay in UTF-8.
    static const char* const kGod[7] = { "もうだめだぁ！", "かなり辛いよぉ", "ちょっと苦しいや", "まだ大丈夫", "元気だよ",
        "けっこう元気", "超元気！" };
    // Must come before the lookup, since the table has exactly seven entries.
    if (band < 0 || band > 6)
        return QString();
    // Only this band differs: a boss in band 5 says かなり元気 where a god says けっこう元気, and in bands 0
    // to 4 and 6 both share the table.
    if (boss && band == 5)
        return QStringLiteral("かなり元気");
    return QString::fromUtf8(kGod[band]);
}

} // namespace tvr
