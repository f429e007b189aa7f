// Every scene played through the main window's key handler, with the screen taken down at every wait and at
// the end of every step: the sprites shown with their places and poses, the backdrop, the ink of the
// narration label, the balloons with their texts, places and tails, the narration, the message panel and the
// portrait, the cues asked for, the shake, the save item and whether the step waits for Enter. Each scene's
// script is written out below as a table, step by step, and the recorded screens must match it shot by shot.
// Balloon and narration texts are named by the step of the script they belong to ("[7]"); the few fixed
// captions are written out in full.
#include "app/mainform.h"
#include "platform/cues.h"
#include "platform/pacer.h"
#include "platform/pictures.h"
#include "platform/timer.h"
#include "state/gamestate.h"
#include "story/sceneengine.h"
#include "tests/support/testsupport.h"
#include "words/words.h"

#include <QtTest>

#include <array>
#include <vector>

using namespace tvr;

namespace {

// ---- The tables

// One picture of the screen: at a wait inside a step (`passes` > 0) or at the end of the step (0).
// `cast`: what changes among the sprites since the last shot, items split by ";": a name ("elore" ... "gal",
// "bald", "belz", "sata", or "gods" for the six), "+" in front to show it, "-" to hide it, then a pose number
// and/or a place "x,y".
// `screen`: what changes in the rest: "bg castle" / "bg black" (the event picture's backdrop), "ink white" /
// "ink black" (the narration label's text colour), "shake on" / "shake off", or "field <map x,y> castle
// <x,y>" when the event picture has gone and the stage is live with its map view and gods' castle there.
// `text`: everything written on screen, in full: "b1 x,y tN" / "b2 x,y tN" a balloon with the text of this
// step at (x, y) and tail N, "b1#s" with the text of step s; "n x,y" this step's narration, "n \"...\" x,y"
// a narration written out; "p god" a profile in the message panel with the god's portrait; "m \"...\" x,y"
// another message in the panel.
// `cues`: the cues asked for since the last shot.
struct Shot {
    int step;
    int passes;
    const char* cast;
    const char* screen;
    const char* text;
    const char* cues;
};

// The prologue, from the title screen's new game to stage 1.
const std::vector<Shot> kPrologue {
    { 0, 0, "", "bg black; ink white", "n 20,20", "" },
    { 1, 0, "+elore 4 128,160; +dish 3 160,160; +gaea 2 224,96; +iguna 1 32,232; +nal 2 160,256; +gal 2 160,224",
        "bg castle; ink black", "b1 168,118 t1", "" },
    { 2, 0, "", "", "p dish", "" },
    { 3, 0, "", "", "b1 40,118 t2", "" },
    { 4, 0, "", "", "p elore", "" },
    { 5, 0, "", "", "b1 200,256 t3", "" },
    { 6, 0, "", "", "p nal", "" },
    { 7, 0, "gal 1", "", "b1 200,200 t3", "" },
    { 8, 0, "dish 1; elore 1; gal 2", "", "b1 60,128 t2; b2 168,118 t1", "" },
    { 9, 0, "gal 1 160,240", "", "b1 200,230 t3", "" },
    { 10, 0, "", "", "p gal", "" },
    { 11, 0, "", "", "b1 200,240 t3", "" },
    { 12, 0, "", "", "b1 30,50 t2", "" },
    { 13, 0, "", "", "p gaea", "" },
    { 14, 0, "elore 2", "", "b1 32,118 t2", "" },
    { 15, 0, "gaea 1", "", "b1 130,50 t2", "" },
    { 16, 0, "dish 2; gal 2", "", "b1 200,240 t3", "" },
    { 17, 0, "", "", "b1 170,100 t1", "" },
    { 18, 0, "elore 4", "", "b1 60,118 t2", "" },
    { 19, 0, "dish 3", "", "b1 176,128 t1", "" },
    { 20, 0, "", "", "b1 32,180 t1", "" },
    { 21, 0, "", "", "p iguna", "" },
    { 22, 0, "elore 1; dish 1; gal 3; nal 3", "", "b1 200,240 t3", "" },
    { 23, 0, "-gods", "bg black; ink white", "n 20,20", "" },
    { 24, 0, "", "", "n \"STAGE 1\" 128,160", "stage" },
    { 25, 0, "", "field 10,10 castle 192,32", "", "" },
};

// The stage 2 introduction, from the Enter after the stage-1 boss's defeat to stage 2.
const std::vector<Shot> kStage2 {
    { 0, 0, "+elore 2 144,224; +dish 2 176,224; +gaea 1 160,128; +iguna 3 0,216; +nal 3 224,176; +gal 3 224,208; "
            "+bald 1 160,176",
        "bg castle; ink black", "b1 72,122 t2", "" },
    { 1, 0, "", "", "b1 224,112 t1", "" },
    // バルダース sidles up to ナルティトー; his leer shows once he stands.
    { 2, 1000, "bald 2 168,176", "", "", "" },
    { 2, 1000, "bald 176,176", "", "", "" },
    { 2, 1000, "bald 184,176", "", "", "" },
    { 2, 1000, "bald 192,176", "", "", "" },
    { 2, 0, "", "", "b1 78,112 t2", "" },
    { 3, 0, "", "", "b1 230,140 t1", "" },
    // ガルシオン steps in between in three frames.
    { 4, 1000, "gal 2 208,192", "", "", "" },
    { 4, 1000, "gal 208,176; bald 176,176", "", "", "" },
    { 4, 1000, "gal 3 200,176; bald 160,176", "", "", "" },
    { 4, 0, "", "", "b1 200,140 t1", "" },
    { 5, 0, "bald 152,176", "", "b1 56,130 t2", "" },
    { 6, 0, "", "", "b1 62,48 t2", "" },
    { 7, 0, "dish 176,208; bald 1", "", "b1 176,172 t1", "" },
    { 8, 0, "elore 144,208", "", "b1 60,172 t2", "" },
    { 9, 0, "bald 152,168", "", "b1 32,120 t2", "" },
    { 10, 0, "", "", "b1 170,68 t1", "" },
    { 11, 0, "", "", "b1 14,168 t1", "" },
    { 12, 0, "bald 152,160", "", "b1 160,112 t1", "" },
    // The questioning in the dark; the hall comes back re-arranged, without バルダース.
    { 13, 3000, "-bald; -gods; elore 2 144,232; dish 2 176,232; gaea 1 160,96; iguna 1 32,232; nal 3 208,192; "
                "gal 3 208,160",
        "bg black", "", "" },
    { 13, 0, "+gods; elore 3", "bg castle", "b1 48,160 t2", "" },
    { 14, 0, "dish 3", "", "b1 176,196 t1", "" },
    { 15, 0, "elore 2; dish 2", "", "b1 100,108 t2", "" },
    { 16, 0, "nal 2; gal 1", "", "b1 250,182 t3", "" },
    { 17, 0, "gal 2", "", "b1 218,124 t1", "" },
    { 18, 0, "", "", "b1 165,62 t1", "" },
    { 19, 0, "elore 3; dish 3; nal 3; gal 3", "", "b1 32,166 t1", "" },
    { 20, 0, "", "", "b1 176,196 t1", "" },
    { 21, 0, "-gods", "bg black; ink white", "n \"STAGE 2\" 128,160", "stage" },
    { 22, 0, "", "field 10,-630 castle 64,768", "", "" },
};

// The stage 3 introduction, from the Enter after the stage-2 boss's defeat to stage 3.
const std::vector<Shot> kStage3 {
    { 0, 0, "+elore 2 128,232; +dish 2 160,232; +gaea 3 224,184; +iguna 1 32,104; +nal 1 128,144; +gal 1 160,144; "
            "+belz 1 160,192",
        "bg castle; ink black", "b1 160,140 t1", "" },
    { 1, 0, "", "", "b1 192,232 t3", "" },
    { 2, 0, "", "", "b1 160,140 t1", "" },
    { 3, 0, "dish 1", "", "b1 192,232 t3", "" },
    { 4, 0, "dish 2", "", "b1 202,222 t3", "" },
    { 5, 0, "", "", "b1 144,122 t2", "" },
    { 6, 0, "", "", "b1 118,196 t2", "" },
    { 7, 0, "", "", "b1 165,108 t1", "" },
    { 8, 0, "", "", "b1 172,172 t1", "" },
    { 9, 0, "", "", "b1 192,232 t3", "" },
    { 10, 0, "", "", "b1 160,80 t1", "" },
    { 11, 0, "", "", "b1 144,132 t2", "" },
    { 12, 0, "", "", "b1 32,58 t1", "" },
    { 13, 0, "", "", "b1 160,120 t1", "" },
    { 14, 0, "", "", "b1 68,196 t2", "elsp" },
    // エロール's balloon stays while ベルゼビュート is blown out of the hall.
    { 15, 500, "belz 160,176", "", "b1#14 68,196 t2", "" },
    { 15, 500, "belz 160,160", "", "b1#14 68,196 t2", "" },
    { 15, 500, "belz 160,144", "", "b1#14 68,196 t2", "" },
    { 15, 500, "belz 160,128", "", "b1#14 68,196 t2", "" },
    { 15, 500, "belz 160,112", "", "b1#14 68,196 t2", "" },
    { 15, 500, "belz 160,96", "", "b1#14 68,196 t2", "" },
    { 15, 500, "belz 160,80", "", "b1#14 68,196 t2", "" },
    { 15, 500, "belz 160,64", "", "b1#14 68,196 t2", "" },
    { 15, 500, "belz 160,48", "", "b1#14 68,196 t2", "" },
    { 15, 500, "belz 160,32", "", "b1#14 68,196 t2", "" },
    { 15, 0, "-belz", "", "b1#14 68,196 t2", "" },
    { 16, 0, "nal 2; gal 2", "", "b1 56,108 t2", "" },
    { 17, 0, "", "", "b1 165,108 t1", "" },
    { 18, 0, "dish 3; nal 1; gal 1", "", "b1 172,202 t1", "" },
    { 19, 0, "elore 3", "", "b1 16,186 t2", "" },
    { 20, 0, "", "", "b1 32,68 t1", "" },
    { 21, 0, "nal 4; gal 4; dish 4", "", "b1 50,122 t2", "" },
    { 22, 0, "-gods", "bg black; ink white", "n \"STAGE 3\" 128,160", "stage" },
    { 23, 0, "", "field -630,10 castle 832,64", "", "" },
};

// The ending, from the Enter after the stage-3 boss's defeat to the closing screen.
const std::vector<Shot> kEnding {
    { 0, 0, "+elore 4 64,216; +dish 2 160,232; +gaea 1 128,96; +iguna 3 0,216; +nal 2 192,232; +gal 2 224,232; "
            "+sata 1 160,184",
        "bg castle; ink black", "b1 160,128 t1", "" },
    { 1, 0, "", "", "b1 192,232 t3", "" },
    { 2, 0, "", "", "b1 230,200 t1", "" },
    { 3, 0, "sata 160,200", "", "b1 160,152 t1", "" },
    { 4, 0, "", "", "b1 192,232 t3", "" },
    { 5, 0, "", "", "b1 8,184 t1", "" },
    { 6, 0, "", "", "b1 64,184 t1", "" },
    { 7, 0, "", "", "b1 128,70 t1", "" },
    { 8, 0, "dish 160,240", "", "b1 192,232 t3", "galat" },
    { 9, 0, "", "", "b1 64,192 t1", "" },
    { 10, 0, "", "", "b1 224,200 t1", "" },
    { 11, 0, "", "", "b1 160,152 t1", "" },
    { 12, 0, "nal 3", "", "b1 192,200 t1", "" },
    { 13, 0, "", "", "b1 192,232 t3", "" },
    { 14, 0, "", "shake on", "b1 160,176 t1", "" },
    { 15, 0, "gal 3", "", "b1 224,200 t1", "" },
    { 16, 0, "", "", "b1 128,72 t1", "" },
    // エロール roars and サタン is blown away while the window trembles.
    { 17, 500, "sata 160,184", "", "b1 64,192 t1", "elsp" },
    { 17, 500, "sata 160,168", "", "b1 64,192 t1", "" },
    { 17, 500, "sata 160,152", "", "b1 64,192 t1", "" },
    { 17, 500, "sata 160,136", "", "b1 64,192 t1", "" },
    { 17, 500, "sata 160,120", "", "b1 64,192 t1", "" },
    { 17, 500, "sata 160,104", "", "b1 64,192 t1", "" },
    { 17, 500, "sata 160,88", "", "b1 64,192 t1", "" },
    { 17, 500, "sata 160,72", "", "b1 64,192 t1", "" },
    { 17, 500, "sata 160,56", "", "b1 64,192 t1", "" },
    { 17, 500, "sata 160,40", "", "b1 64,192 t1", "" },
    { 17, 0, "-sata", "", "b1 64,192 t1", "" },
    { 18, 0, "gal 2", "", "b1 224,184 t1", "" },
    { 19, 0, "", "", "b1 128,40 t1", "" },
    { 20, 0, "dish 3", "", "b1 64,184 t1", "" },
    { 21, 0, "", "", "b1 192,200 t1", "" },
    { 22, 0, "", "", "b1 128,72 t1", "" },
    { 23, 0, "", "", "b1 160,208 t1", "" },
    // ディッシュ walks slowly up to him.
    { 24, 7000, "dish 152,232", "", "", "" },
    { 24, 7000, "dish 144,232", "", "", "" },
    { 24, 7000, "dish 136,232", "", "", "" },
    { 24, 7000, "dish 128,232", "", "", "" },
    { 24, 0, "", "", "b1 128,184 t1", "" },
    { 25, 0, "", "shake off", "b1 64,184 t1", "" },
    { 26, 500, "elore 80,224", "", "", "" },
    { 26, 500, "elore 96,232", "", "", "" },
    { 26, 0, "", "", "b1 130,184 t1", "" },
    { 27, 0, "", "", "b1 16,184 t2", "" },
    { 28, 0, "", "", "b1 130,184 t1", "" },
    { 29, 0, "-gods", "bg black; ink white", "n 20,20", "" },
    // Back to back on black.
    { 30, 0, "+elore 3; +dish 4", "ink black", "b1 32,190 t2; b2 136,190 t1", "" },
    { 31, 0, "-elore; -dish", "ink white", "n \"おしまい！\n\r\n\rThank you for your playing....See you!\" 20,20", "" },
};

// The game-over screens, shown over the live field of stage 2 with an arrival message in the panel. The save
// item is locked there: a save would overwrite a slot with a game already lost.
const char* const kArrival = "m \"エロールが目的地に到着しました\" 12,12";
const std::vector<Shot> kCastleTaken {
    { 0, 0, "", "bg black; ink white; save locked", "n \"GAME OVER\n\r\n\r敵に城を乗っ取られた\" 20,20", "lost2" },
};
const std::vector<Shot> kAllGodsLost {
    { 0, 0, "", "bg black; ink white; save locked", "n \"GAME OVER\n\r\n\r全滅した\" 20,20", "lost2" },
};

// ---- What the tables say

const char* const kWho[10] = { "", "elore", "dish", "gaea", "iguna", "nal", "gal", "bald", "belz", "sata" };

int whoIndex(const QString& name)
{
    for (int w = 1; w <= 9; ++w)
        if (name == QLatin1String(kWho[w]))
            return w;
    qFatal("no sprite named %s in a scene table", qPrintable(name));
}

QString at(double x, double y) { return QStringLiteral("%1,%2").arg(x).arg(y); }

struct Figure {
    int pose = 1;
    double x = 0;
    double y = 0;
    bool shown = false;
};

// The screen the tables describe, carried from shot to shot.
struct Model {
    std::array<Figure, 10> cast {};
    QString backdrop;  // "castle" / "black"; empty while the event picture is hidden
    QString field;     // what shows instead of the event picture
    QString ink = QStringLiteral("white");
    bool shake = false;
    bool saveOpen = false;
};

QStringList items(const char* list)
{
    QStringList out;
    for (const QString& item : QString::fromUtf8(list).split(u';'))
        if (!item.trimmed().isEmpty())
            out << item.trimmed();
    return out;
}

void applyCast(Model& m, const char* delta)
{
    for (const QString& item : items(delta)) {
        QStringList words = item.split(u' ', Qt::SkipEmptyParts);
        QString name = words.takeFirst();
        const QChar sign = name.front();
        if (sign == u'+' || sign == u'-')
            name.remove(0, 1);
        std::vector<int> who;
        if (name == QLatin1String("gods"))
            who = { 1, 2, 3, 4, 5, 6 };
        else
            who = { whoIndex(name) };
        for (int w : who) {
            Figure& fig = m.cast[std::size_t(w)];
            if (sign == u'+')
                fig.shown = true;
            else if (sign == u'-')
                fig.shown = false;
            for (const QString& word : words) {
                if (word.contains(u',')) {
                    fig.x = word.section(u',', 0, 0).toDouble();
                    fig.y = word.section(u',', 1, 1).toDouble();
                } else {
                    fig.pose = word.toInt();
                }
            }
        }
    }
}

void applyScreen(Model& m, const char* delta)
{
    for (const QString& item : items(delta)) {
        if (item.startsWith(QLatin1String("bg "))) {
            m.backdrop = item.mid(3);
        } else if (item.startsWith(QLatin1String("ink "))) {
            m.ink = item.mid(4);
        } else if (item.startsWith(QLatin1String("shake "))) {
            m.shake = item == QLatin1String("shake on");
        } else if (item == QLatin1String("save locked")) {
            m.saveOpen = false;
        } else if (item.startsWith(QLatin1String("field"))) {
            m.backdrop.clear();
            m.field = item;
            m.saveOpen = true;
        } else {
            qFatal("unknown screen item %s in a scene table", qPrintable(item));
        }
    }
}

QString textsOf(const char* text, int step)
{
    QStringList out;
    for (const QString& item : items(text)) {
        const QString head = item.section(u' ', 0, 0);
        const QString rest = item.section(u' ', 1);
        const QString kind = head.section(u'#', 0, 0);
        const QString of = head.contains(u'#') ? head.section(u'#', 1) : QString::number(step);
        if (kind == QLatin1String("p")) {
            out << QStringLiteral("msg [%1] 12,12").arg(rest) << QStringLiteral("portrait %1").arg(rest);
        } else if (kind == QLatin1String("m")) {
            out << QStringLiteral("msg ") + rest;
        } else if (rest.startsWith(u'"')) {
            out << kind + u' ' + rest;
        } else {
            out << QStringLiteral("%1 [%2] %3").arg(kind, of, rest);
        }
    }
    return out.isEmpty() ? QStringLiteral("no text") : out.join(QStringLiteral("; "));
}

QString castOf(const Model& m)
{
    QStringList out;
    for (int w = 1; w <= 9; ++w) {
        const Figure& fig = m.cast[std::size_t(w)];
        if (fig.shown)
            out << QStringLiteral("%1 %2 %3").arg(QLatin1String(kWho[w])).arg(fig.pose).arg(at(fig.x, fig.y));
    }
    return out.isEmpty() ? QStringLiteral("no one") : out.join(QStringLiteral(", "));
}

QString screenOf(const Model& m)
{
    return QStringLiteral("%1; ink %2; shake %3; save %4")
        .arg(m.backdrop.isEmpty() ? m.field : QStringLiteral("bg ") + m.backdrop, m.ink,
             m.shake ? QStringLiteral("on") : QStringLiteral("off"),
             m.saveOpen ? QStringLiteral("open") : QStringLiteral("locked"));
}

QString label(int step, int passes)
{
    return passes > 0 ? QStringLiteral("step %1 wait %2").arg(step).arg(passes) : QStringLiteral("step %1").arg(step);
}

struct Picture {
    QString label;
    QString seen;
};

// The pictures a table describes, starting from the screen `m`.
std::vector<Picture> expectedPictures(const std::vector<Shot>& table, Model m)
{
    std::vector<Picture> out;
    const int last = table.back().step;
    for (const Shot& s : table) {
        applyCast(m, s.cast);
        applyScreen(m, s.screen);
        const bool waits = s.passes == 0 && s.step != last;
        const QString cues = QString::fromUtf8(s.cues);
        out.push_back({ label(s.step, s.passes),
            QStringList { castOf(m), screenOf(m), textsOf(s.text, s.step),
                cues.isEmpty() ? QStringLiteral("no cue") : QStringLiteral("cues ") + cues,
                waits ? QStringLiteral("waits for Enter") : QStringLiteral("no wait") }
                .join(QStringLiteral(" | ")) });
    }
    return out;
}

// ---- What the screen shows

// The pictures a shot is told apart by: the two backdrops and the six portraits as the side panel shows them.
struct Looks {
    QImage castle;
    QImage black;
    std::array<QImage, 7> portrait {};
};

Looks looksOf(MainForm& f)
{
    Looks l;
    l.castle = loadPicture(QStringLiteral("\\map\\castle1.bmp")).value().convertToFormat(QImage::Format_RGB32);
    l.black = loadPicture(QStringLiteral("\\map\\black.bmp")).value().convertToFormat(QImage::Format_RGB32);
    // The portraits over the side panel as a scene leaves it, with the save item locked.
    f.setSideFace(1, 3);
    for (int k = 1; k <= 6; ++k) {
        f.visualset1(QLatin1String(kWho[k]));
        l.portrait[std::size_t(k)] = f.bigchara->image().copy();
    }
    f.allclear();
    f.setSideFace(1, 1);
    return l;
}

Sprite* spriteOf(const MainForm& f, int w)
{
    switch (w) {
    case 7: return f.bald;
    case 8: return f.belz;
    case 9: return f.sata;
    default: return f.godSprite[std::size_t(w)];
    }
}

std::vector<QPixmap> posesOf(const MainForm& f, int w)
{
    switch (w) {
    case 7: return { f.baldPose[1], f.baldPose[2] };
    case 8: return { f.belzPose[1] };
    case 9: return { f.sataPose[1] };
    default: {
        const auto& p = f.godPose[std::size_t(w)];
        return { p[1], p[2], p[3], p[4] };
    }
    }
}

// Whether every backdrop, portrait and pose picture can be told from the others, so that a shot names them.
bool allTellApart(const MainForm& f, const Looks& l)
{
    if (l.castle == l.black)
        return false;
    for (int k = 1; k <= 6; ++k)
        for (int j = 1; j < k; ++j)
            if (l.portrait[std::size_t(k)] == l.portrait[std::size_t(j)])
                return false;
    for (int w = 1; w <= 9; ++w) {
        const std::vector<QPixmap> poses = posesOf(f, w);
        for (std::size_t p = 0; p < poses.size(); ++p)
            for (std::size_t q = 0; q < p; ++q)
                if (poses[p].isNull() || poses[p].cacheKey() == poses[q].cacheKey())
                    return false;
    }
    return true;
}

QString seenCast(const MainForm& f)
{
    QStringList out;
    for (int w = 1; w <= 9; ++w) {
        const Sprite* s = spriteOf(f, w);
        if (!s->shown())
            continue;
        QString pose = QStringLiteral("?");
        const std::vector<QPixmap> poses = posesOf(f, w);
        for (std::size_t p = 0; p < poses.size(); ++p)
            if (s->picture().cacheKey() == poses[p].cacheKey())
                pose = QString::number(p + 1);
        out << QStringLiteral("%1 %2 %3").arg(QLatin1String(kWho[w]), pose, at(s->left(), s->top()));
    }
    return out.isEmpty() ? QStringLiteral("no one") : out.join(QStringLiteral(", "));
}

QString seenScreen(const MainForm& f, const Looks& l)
{
    QString place;
    if (f.ibentmap->isHidden()) {
        place = f.map->isHidden() ? QStringLiteral("nothing")
                                  : QStringLiteral("field %1 castle %2")
                                        .arg(at(f.map->x(), f.map->y()), at(f.gcastle->left(), f.gcastle->top()));
    } else {
        const QImage& img = f.ibentmap->image();
        place = QStringLiteral("bg ")
              + (img == l.castle ? QStringLiteral("castle") : img == l.black ? QStringLiteral("black") : QStringLiteral("?"));
        if (!f.map->isHidden())
            place += QStringLiteral(" over the map");
    }
    const QColor ink = f.talkword->color();
    const bool locked = state().menulock[1] == 1 && f.sideItem(1)->picture().cacheKey() == f.sideFace(1, 3).cacheKey();
    const bool open = state().menulock[1] == 0 && f.sideItem(1)->picture().cacheKey() == f.sideFace(1, 1).cacheKey();
    return QStringLiteral("%1; ink %2; shake %3; save %4")
        .arg(place,
             ink == QColor(Qt::white) ? QStringLiteral("white") : ink == QColor(Qt::black) ? QStringLiteral("black") : ink.name(),
             f.scenes->wavetimer->enabled() ? QStringLiteral("on") : QStringLiteral("off"),
             locked ? QStringLiteral("locked") : open ? QStringLiteral("open") : QStringLiteral("?"));
}

// A text by the script's step it belongs to, else written out.
QString textId(int scene, int step, const QString& text, TextSlot slot)
{
    int of = -1;
    if (scene > 0 && !text.isEmpty())
        for (const SceneText& t : sceneTexts(SceneId(scene)))
            if (t.slot == slot && t.lines.join(QStringLiteral("\n\r")) == text && (of < 0 || t.step == step))
                of = t.step;
    return of >= 0 ? QStringLiteral("[%1]").arg(of) : u'"' + text + u'"';
}

// A god's profile by whose it is: four lines, the first opening with the god's name, the second blank.
QString messageId(const QString& text)
{
    static const char* const names[7] = { "", "エロール", "ディッシュ", "ガイア", "イグナストス", "ナルティトー", "ガルシオン" };
    const QStringList lines = text.split(QStringLiteral("\n\r"));
    for (int k = 1; k <= 6; ++k)
        if (lines.size() == 4 && lines[0].startsWith(QString::fromUtf8(names[k])) && lines[1].isEmpty()
            && !lines[2].isEmpty() && !lines[3].isEmpty())
            return QStringLiteral("[%1]").arg(QLatin1String(kWho[k]));
    return u'"' + text + u'"';
}

// A label too small for its lines shows only part of them.
QString cutOff(const Label* word)
{
    const QSize t = word->textSize();
    return word->width() < t.width() || word->height() < t.height() ? QStringLiteral(" (cut)") : QString();
}

bool tailAt(const Sprite* tail, const QPoint& p) { return tail->shown() && QPointF(tail->left(), tail->top()) == QPointF(p); }

// A balloon as its label, box and tails show it; the tails it accounts for are ticked off.
QString seenBalloon(const MainForm& f, int which, const QString& id, bool& downUsed, bool& sideUsed)
{
    const Label* word = which == 1 ? f.talkword : f.talkword2;
    const RoundBox* box = which == 1 ? f.talkbox : f.talkbox2;
    const Sprite* down = which == 1 ? f.huki : f.huki2;
    const QRect b = box->geometry();
    QString out = QStringLiteral("b%1 %2 %3").arg(which).arg(id, at(word->x(), word->y())) + cutOff(word);
    QStringList tails;
    if (tailAt(down, QPoint(b.left() + 8, b.top() + b.height() - 1))) {
        tails << QStringLiteral("t1");
        downUsed = true;
    }
    if (tailAt(down, QPoint(b.left() + b.width() - 12, b.top() + b.height() - 1))) {
        tails << QStringLiteral("t2");
        downUsed = true;
    }
    if (tailAt(f.huki3, QPoint(b.left() - 31, b.top() + b.height() - 12))) {
        tails << QStringLiteral("t3");
        sideUsed = true;
    }
    out += u' ' + (tails.isEmpty() ? QStringLiteral("no tail") : tails.join(u' '));
    const QSize t = word->textSize();
    if (b != QRect(word->x() - 5, word->y() - 5, t.width() + 10, t.height() + 10))
        out += QStringLiteral(" box %1 %2x%3").arg(at(b.x(), b.y())).arg(b.width()).arg(b.height());
    return out;
}

QString seenTexts(const MainForm& f, const Looks& l, int scene, int step)
{
    QStringList out;
    bool hukiUsed = false, huki2Used = false, huki3Used = false;
    if (f.talkword->shown()) {
        if (f.talkbox->shown())
            out << seenBalloon(f, 1, textId(scene, step, f.talkword->text(), TextSlot::Balloon1), hukiUsed, huki3Used);
        else
            out << QStringLiteral("n %1 %2").arg(textId(scene, step, f.talkword->text(), TextSlot::Narration),
                                                 at(f.talkword->x(), f.talkword->y()))
                    + cutOff(f.talkword);
    } else if (f.talkbox->shown()) {
        out << QStringLiteral("empty box 1");
    }
    if (f.talkword2->shown())
        out << (f.talkbox2->shown()
                    ? seenBalloon(f, 2, textId(scene, step, f.talkword2->text(), TextSlot::Balloon2), huki2Used, huki3Used)
                    : QStringLiteral("text 2 without its box"));
    else if (f.talkbox2->shown())
        out << QStringLiteral("empty box 2");
    const std::pair<const Sprite*, bool> tails[] = { { f.huki, hukiUsed }, { f.huki2, huki2Used }, { f.huki3, huki3Used } };
    const char* const tailNames[] = { "huki", "huki2", "huki3" };
    for (int k = 0; k < 3; ++k)
        if (tails[k].first->shown() && !tails[k].second)
            out << QStringLiteral("stray %1 at %2").arg(QLatin1String(tailNames[k]), at(tails[k].first->left(), tails[k].first->top()));
    if (f.talkword3->shown() && !f.talkword3->text().isEmpty())
        out << QStringLiteral("msg %1 %2").arg(messageId(f.talkword3->text()), at(f.talkword3->x(), f.talkword3->y()));
    if (f.bigchara->shown()) {
        QString who = QStringLiteral("?");
        for (int k = 1; k <= 6; ++k)
            if (f.bigchara->image() == l.portrait[std::size_t(k)])
                who = QLatin1String(kWho[k]);
        out << QStringLiteral("portrait ") + who;
    }
    return out.isEmpty() ? QStringLiteral("no text") : out.join(QStringLiteral("; "));
}

QString seen(const MainForm& f, const Looks& l, int scene, int step)
{
    const QStringList cues = playedCues();
    playedCues().clear();
    return QStringList { seenCast(f), seenScreen(f, l), seenTexts(f, l, scene, step),
        cues.isEmpty() ? QStringLiteral("no cue") : QStringLiteral("cues ") + cues.join(u','),
        state().ibentwait == 1 ? QStringLiteral("waits for Enter") : QStringLiteral("no wait") }
        .join(QStringLiteral(" | "));
}

// Takes down the screen at every wait while it lives.
class Recorder {
public:
    Recorder(const MainForm& f, const Looks& l, int scene)
        : m_f(f), m_l(l), m_scene(scene)
    {
        setWaitObserver([this](int passes) { m_pictures.push_back({ label(m_step, passes), seen(m_f, m_l, m_scene, m_step) }); });
    }
    ~Recorder() { setWaitObserver({}); }
    void stepIs(int step) { m_step = step; }
    void endOfStep() { m_pictures.push_back({ label(m_step, 0), seen(m_f, m_l, m_scene, m_step) }); }
    const std::vector<Picture>& pictures() const { return m_pictures; }

private:
    const MainForm& m_f;
    const Looks& m_l;
    int m_scene;
    int m_step = 0;
    std::vector<Picture> m_pictures;
};

void compareWithTable(const std::vector<Picture>& got, const std::vector<Picture>& want)
{
    QStringList gotLabels, wantLabels;
    for (const Picture& p : got)
        gotLabels << p.label;
    for (const Picture& p : want)
        wantLabels << p.label;
    QCOMPARE(gotLabels, wantLabels);
    for (std::size_t k = 0; k < got.size(); ++k)
        QVERIFY2(got[k].seen == want[k].seen,
                 qPrintable(QStringLiteral("%1\n   shown: %2\n   table: %3").arg(got[k].label, got[k].seen, want[k].seen)));
}

const std::vector<Shot>& tableOf(int scene)
{
    switch (scene) {
    case 1: return kPrologue;
    case 2: return kStage2;
    case 3: return kStage3;
    default: return kEnding;
    }
}

} // namespace

class SceneTraceTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::Environment> env;

private slots:
    void initTestCase() { env = std::make_unique<test::Environment>(); }

    // Each scene from its entry to its end, Enter by Enter, against its table.
    void sceneAgainstItsScript_data()
    {
        QTest::addColumn<int>("scene");
        QTest::newRow("prologue") << 1;
        QTest::newRow("stage 2 introduction") << 2;
        QTest::newRow("stage 3 introduction") << 3;
        QTest::newRow("ending") << 4;
    }
    void sceneAgainstItsScript()
    {
        QFETCH(int, scene);
        MainForm& f = *test::freshMainForm();
        GameState& g = state();
        const Looks looks = looksOf(f);
        QVERIFY(allTellApart(f, looks));
        if (scene == 1) {
            writeGodstats(g); // the title screen's new game
        } else {
            // The field of the stage before, as the boss victory leaves it.
            g.stageno = i16(scene - 1);
            f.setmap(scene - 1);
            g.mapscroll = 0;
            f.stoptimer();
            // The field's last message, which the scene's first step must not show.
            f.talkset4(QStringLiteral("ガイアが目的地に到着しました"), 12, 12);
        }
        // The ending keeps the gods as the last stage left them.
        g.ghp[1] = 5;
        g.gcount = 2;
        g.mintown[3] = 2;
        playedCues().clear();

        const std::vector<Shot>& table = tableOf(scene);
        const int last = table.back().step;
        std::vector<Picture> got;
        {
            Recorder rec(f, looks, scene);
            for (int step = 0; step <= last; ++step) {
                rec.stepIs(step);
                if (step > 0)
                    f.keyDown(13);
                else if (scene == 1)
                    f.start();
                else if (scene == 2)
                    f.ibent2();
                else if (scene == 3)
                    f.ibent3();
                else
                    f.ibent4();
                rec.endOfStep();
            }
            // Once the scene is over, Enter and a click on the event picture change nothing.
            f.keyDown(13);
            f.ibentmap->clicked(QPoint(5, 5));
            rec.endOfStep();
            got = rec.pictures();
        }
        std::vector<Picture> want = expectedPictures(table, Model {});
        want.push_back(want.back());
        compareWithTable(got, want);
        if (scene == 4) {
            QCOMPARE(g.ghp[1], i16(5));
            QCOMPARE(g.gcount, i16(2));
            QCOMPARE(g.mintown[3], i16(2));
        }
    }

    // The game-over screens over a live field: the reason in white on black, the field's last message
    // still in the panel, nothing else on the event picture; keys and clicks change nothing afterwards.
    void gameOverAgainstItsScript_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("castle taken") << 1;
        QTest::newRow("all gods lost") << 2;
    }
    void gameOverAgainstItsScript()
    {
        QFETCH(int, mode);
        MainForm& f = *test::freshMainForm();
        GameState& g = state();
        const Looks looks = looksOf(f);
        g.stageno = 2;
        f.setmap(2);
        g.mapscroll = 1;
        f.talkset4(QStringLiteral("エロールが目的地に到着しました"), 12, 12);
        playedCues().clear();
        std::vector<Picture> got;
        {
            Recorder rec(f, looks, 0);
            f.gameover(mode);
            rec.endOfStep();
            f.keyDown(13);
            f.keyDown(37);
            f.keyDown(40);
            f.ibentmap->clicked(QPoint(5, 5));
            rec.endOfStep();
            got = rec.pictures();
        }
        Shot shot = (mode == 1 ? kCastleTaken : kAllGodsLost).front();
        const QByteArray text = QByteArray(shot.text) + "; " + kArrival;
        shot.text = text.constData();
        Model before;
        before.saveOpen = true;
        std::vector<Picture> want = expectedPictures({ shot }, before);
        want.push_back(want.back());
        want.back().seen.replace(QStringLiteral("cues lost2"), QStringLiteral("no cue"));
        compareWithTable(got, want);
    }
};

QTEST_MAIN(SceneTraceTest)
#include "test_scene_trace.moc"
