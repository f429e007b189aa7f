#include "field/statuspanel.h"

#include "app/mainform.h"
#include "commands/menuform.h"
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

Label* value(QWidget* frame, int left, int top, int width)
{
    return panelLabel(frame, left, top, width, QString(), Qt::white);
}

} // namespace

StatusPanel::StatusPanel(MainForm& f)
    : m_f(f)
{
    buildControls();
}

void StatusPanel::buildControls()
{
    m_f.namebox->setGeometry(48, 16, 161, 33);
    m_f.namebox->setLabelFont(gothicFont(20.25, true));
    m_f.namebox->setColor(Qt::white);
    m_f.namebox->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_f.jobbox->setAutoSize(false);
    m_f.jobbox->setGeometry(216, 24, 105, 17);
    m_f.jobbox->setLabelFont(gothicFont(11.25));
    m_f.jobbox->setColor(Qt::white);
    // A click on the god's name or picture is one on the panel's background, which leaves the panel.
    for (QWidget* w : std::initializer_list<QWidget*> { m_f.namebox, m_f.jobbox, m_f.charabox })
        w->setAttribute(Qt::WA_TransparentForMouseEvents);

    Frame* f1 = m_f.Frame1;
    caption(f1, 72, 16, 65, QStringLiteral("HP/MAXHP"));
    hpbox = value(f1, 152, 16, 25);
    caption(f1, 184, 16, 9, QStringLiteral("/"));
    maxhpbox = value(f1, 192, 16, 25);
    caption(f1, 72, 32, 65, QStringLiteral("攻撃力"));
    strbox = value(f1, 152, 32, 25);
    caption(f1, 72, 48, 65, QStringLiteral("防御力"));
    defbox = value(f1, 152, 48, 25);
    caption(f1, 72, 64, 65, QStringLiteral("神力"));
    intbox = value(f1, 152, 64, 25);
    caption(f1, 80, 80, 57, QStringLiteral("移動力"));
    speedbox = value(f1, 152, 80, 25);
    caption(f1, 72, 96, 65, QStringLiteral("統率力"));
    carrybox = value(f1, 152, 96, 25);

    Frame* f2 = m_f.Frame2;
    caption(f2, 8, 16, 129, QStringLiteral("戦闘参加兵士/待機兵士"));
    heibox = value(f2, 144, 16, 33);
    caption(f2, 184, 16, 9, QStringLiteral("/"));
    maxheibox = value(f2, 192, 16, 33);
    caption(f2, 72, 32, 65, QStringLiteral("攻撃力"));
    hstrbox = value(f2, 152, 32, 25);
    caption(f2, 72, 48, 65, QStringLiteral("防御力"));
    hdefbox = value(f2, 152, 48, 25);

    const QPixmap potion = designPicture(QStringLiteral("potion"), QSize(32, 32));
    for (int i = 0; i < 4; ++i) {
        auto* s = new Sprite(m_f.Frame3, 8 + 32 * i, 16, 32, 32);
        s->setPicture(potion);
        s->setAttribute(Qt::WA_TransparentForMouseEvents);
        s->hide();
        itempic[std::size_t(i)] = s;
    }

    moneybox = value(m_f.Frame4, 40, 24, 81);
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
        m_f.charabox->setPicture(designPicture(QStringLiteral("%1_1").arg(QLatin1String(godKey[k]))));
        m_f.namebox->setText(godName[k]);
        m_f.jobbox->setText(godTitle[k]);

        const auto show = [](Label* l, long long v) { l->setText(QString::number(v)); };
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
