#include "commands/statuspanel.h"

#include "commands/menuform.h"
#include "fieldview/fieldview.h"
#include "platform/cues.h"
#include "platform/pictures.h"
#include "platform/program.h"
#include "state/gamestate.h"

#include <algorithm>

namespace tvr {

namespace {

// The gods' titles, by god index.
const std::array<QString, 7> godTitle = {
    QString(),
    QStringLiteral("破壊神 兼 光神"),
    QStringLiteral("炎の破壊神"),
    QStringLiteral("大地神"),
    QStringLiteral("雷神"),
    QStringLiteral("水神"),
    QStringLiteral("風神"),
};

// Every label of the panel is 17 pixels high, in the panel's own 9-point font. Clicks pass through to the frame, which takes them as Enter.
Label* panelLabel(QWidget* frame, int left, int top, int width, const QString& text, const QColor& colour)
{
    auto* l = new Label(frame, left, top, width, 17, text);
    l->setLabelFont(gothicFont(9));
    l->setColor(colour);
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

Label* caption(QWidget* frame, int left, int top, int width, const QString& text)
{
    return panelLabel(frame, left, top, width, text, Qt::cyan);
}

// A value keeps its laid-out width as its least one.
Label* value(QWidget* frame, int left, int top, int width)
{
    Label* l = panelLabel(frame, left, top, width, QString(), Qt::white);
    l->setMinimumWidth(width);
    return l;
}

} // namespace

namespace {
StatusPanel* g_statuspanel = nullptr;
} // namespace

StatusPanel& statuspanel()
{
    Q_ASSERT(g_statuspanel);
    return *g_statuspanel;
}

StatusPanel::StatusPanel(FieldView& f, StatusFrames& frames)
    : m_f(f)
    , m_s(frames)
{
    g_statuspanel = this;
    buildControls();
}

StatusPanel::~StatusPanel()
{
    if (g_statuspanel == this)
        g_statuspanel = nullptr;
}

void StatusPanel::buildControls()
{
    m_s.namebox->setGeometry(48, 16, 162, 33); // a pixel wider than laid out: "イグナストス" takes 162 in the installed font
    m_s.namebox->setLabelFont(gothicFont(20.25, true));
    m_s.namebox->setColor(Qt::white);
    m_s.namebox->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_s.jobbox->setAutoSize(false);
    m_s.jobbox->setGeometry(216, 24, 105, 17);
    m_s.jobbox->setLabelFont(gothicFont(11.25));
    m_s.jobbox->setColor(Qt::white);
    // A click on the god's name or picture is one on the panel's background, which leaves the panel.
    for (QWidget* w : std::initializer_list<QWidget*> { m_s.namebox, m_s.jobbox, m_s.charabox })
        w->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The lines of the two value frames: a caption, its value and, for the two pairs, a "/" and the second
    // value, as wide as the first.
    struct Line {
        Frame* frame;
        int top;
        int captionLeft;
        int captionWidth;
        const char* text;
        Label** value;
        int valueLeft;
        int valueWidth;
        Label** second = nullptr;
    };
    Frame* f1 = m_s.Frame1;
    Frame* f2 = m_s.Frame2;
    const Line lines[] = {
        { f1, 16, 72, 65, "HP/MAXHP", &hpbox, 152, 25, &maxhpbox },
        { f1, 32, 72, 65, "攻撃力", &strbox, 152, 25 },
        { f1, 48, 72, 65, "防御力", &defbox, 152, 25 },
        { f1, 64, 72, 65, "神力", &intbox, 152, 25 },
        { f1, 80, 80, 57, "移動力", &speedbox, 152, 25 },
        { f1, 96, 72, 65, "統率力", &carrybox, 152, 25 },
        { f2, 16, 8, 129, "戦闘参加兵士/待機兵士", &heibox, 144, 33, &maxheibox },
        { f2, 32, 72, 65, "攻撃力", &hstrbox, 152, 25 },
        { f2, 48, 72, 65, "防御力", &hdefbox, 152, 25 },
    };
    for (const Line& l : lines) {
        caption(l.frame, l.captionLeft, l.top, l.captionWidth, QString::fromUtf8(l.text));
        *l.value = value(l.frame, l.valueLeft, l.top, l.valueWidth);
        if (l.second) {
            // centred in its narrow label, so that a five-digit number widened to its left edge keeps clear of it
            caption(l.frame, 184, l.top, 9, QStringLiteral("/"))->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            *l.second = value(l.frame, 192, l.top, l.valueWidth);
        }
    }

    const QPixmap potion = designPicture(QStringLiteral("potion"), QSize(32, 32));
    for (int i = 0; i < 4; ++i) {
        auto* s = new Sprite(m_s.Frame3, 8 + 32 * i, 16, 32, 32);
        s->setPicture(potion);
        s->setAttribute(Qt::WA_TransparentForMouseEvents);
        s->hide();
        itempic[std::size_t(i)] = s;
    }

    moneybox = value(m_s.Frame4, 40, 24, 81);
}

void StatusPanel::connectControls()
{
    // The frames and the bare background already act as Enter on the main window (its key handler runs
    // backmap while backwait is 1).
}

void StatusPanel::putstates(int charano)
{
    const GameState& g = state();
    if (charano >= 1 && charano <= 6) {
        const auto k = std::size_t(charano);
        m_s.charabox->setPicture(designPicture(QStringLiteral("%1_1").arg(QLatin1String(godKey[k]))));
        m_s.namebox->setText(godName[k]);
        m_s.jobbox->setText(godTitle[k]);

        // The panel's font has wider digits than the one it was laid out for: a reserve of five digits is
        // wider than its box. Such a number widens its box to the right, into the frame's empty part, rather
        // than losing its first digit under the "/"; a number that fits keeps the box's own right edge.
        const auto show = [](Label* l, long long v) {
            l->setText(QString::number(v));
            l->resize(std::max(l->minimumWidth(), l->textSize().width()), l->height());
        };
        show(hpbox, g.ghp[charano]);
        show(maxhpbox, g.gmhp[charano]);
        show(strbox, g.gstr[charano]);
        show(defbox, g.gdef[charano]);
        show(intbox, g.gint[charano]);
        show(speedbox, g.gspeed[charano]);
        show(carrybox, g.gcarry[charano]);
        show(heibox, g.ghei[charano]);
        show(maxheibox, g.gmhei[charano]);
        // The troop fights with its own base value plus a tenth of its god's; shown, never stored.
        show(hstrbox, g.ghstr[charano] + floorInt(g.gstr[charano] / 10.0));
        show(hdefbox, g.ghdef[charano] + floorInt(g.gdef[charano] / 10.0));

        // There are four icons; a saved game may carry any number, so only 0 to 4 of them are ever shown.
        const int potions = std::clamp(int(g.gitem[charano]), 0, 4);
        for (int i = 0; i < 4; ++i)
            itempic[std::size_t(i)]->setVisible(i < potions);
        show(moneybox, g.ggold);
    }
    m_f.map->hide();
}

void StatusPanel::backmap()
{
    GameState& g = state();
    g.backwait = 0;
    m_f.map->show();
    for (int item = 1; item <= 5; ++item) {
        g.menulock[item] = 0;
        m_f.setSideFace(item, 1);
    }
    MenuForm& menu = menuform().get();
    if (ontown(g.nowchara))
        menu.setbutton3();
    else
        menu.setbutton2();
    playCue(QStringLiteral("\\sound\\cancel.wav"));
    menu.setpos();
    menu.showModal();
}

} // namespace tvr
