// Captions with the installed fonts: every label's text fits its label and keeps at least a pixel clear of
// the controls beside it (other captions, count boxes, buttons), and every button's caption stays inside its
// rim, in each window of the field and the title, with the texts and numbers those windows show in play.
#include "app/mainform.h"
#include "app/startform.h"
#include "commands/aboutform.h"
#include "commands/buyform.h"
#include "commands/heiform.h"
#include "commands/menuform.h"
#include "commands/selectform.h"
#include "commands/shopform.h"
#include "commands/statuspanel.h"
#include "platform/controls.h"
#include "state/gamestate.h"
#include "tests/support/testsupport.h"
#include "tests/commands/viewsfixture.h"

#include <QtTest>

using namespace tvr;

namespace {

// Where a label's text is drawn, in its parent's coordinates: the text's size, placed by the label's
// alignment as the label paints it.
QRect inkOf(const Label* l)
{
    const int w = l->textSize().width(), h = l->textSize().height();
    const QRect g = l->geometry();
    const int y = (l->alignment() & Qt::AlignVCenter) ? g.top() + (g.height() - h) / 2 : g.top();
    int x = g.left();
    if (l->alignment() & Qt::AlignRight)
        x = g.right() + 1 - w;
    else if (l->alignment() & Qt::AlignHCenter)
        x = g.left() + (g.width() - w) / 2;
    return QRect(x, y, w, std::min(h, g.height()));
}

// A neighbour a caption must keep clear of: a button, a caption or a count box (a border label round one). Background pictures and
// the frames a label lies in contain it and are not neighbours.
bool isNeighbour(const QWidget* w, const QRect& ofLabel)
{
    if (w->isHidden() || w->geometry().contains(ofLabel))
        return false;
    if (qobject_cast<const AniButton*>(w))
        return true;
    if (const auto* l = qobject_cast<const Label*>(w))
        return !l->text().isEmpty() || !l->findChildren<Label*>().isEmpty();
    return false;
}

const Label* captionOf(const QWidget* w)
{
    const auto* l = qobject_cast<const Label*>(w);
    return l && !l->text().isEmpty() && l->findChildren<Label*>().isEmpty() ? l : nullptr;
}

// Every crowded caption below `window`, one line each.
QString crowding(const QWidget* window)
{
    QStringList faults;
    for (const Label* l : window->findChildren<Label*>()) {
        if (l->isHidden() || l->text().isEmpty())
            continue;
        const QString name = QStringLiteral("\"%1\"").arg(l->text());
        if (l->textSize().width() > l->width())
            faults << QStringLiteral("%1 is %2 wide in a label of %3").arg(name).arg(l->textSize().width()).arg(l->width());
        const QRect ink = inkOf(l);
        for (const QObject* o : l->parentWidget()->children()) {
            const auto* w = qobject_cast<const QWidget*>(o);
            if (!w || w == l || !isNeighbour(w, l->geometry()))
                continue;
            // Two captions may meet at their advance boxes (the glyphs' bearings part them); a box or a
            // button needs a pixel of ground between it and the text.
            const Label* caption = captionOf(w);
            if (caption ? ink.intersects(inkOf(caption)) : ink.adjusted(-1, 0, 1, 0).intersects(w->geometry()))
                faults << QStringLiteral("%1 at %2,%3 touches %4 at %5,%6 %7x%8")
                              .arg(name).arg(ink.x()).arg(ink.y()).arg(w->metaObject()->className())
                              .arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
        }
    }
    // A button's caption stays inside its gold rim, shadow included.
    for (const AniButton* b : window->findChildren<AniButton*>()) {
        const int w = QFontMetrics(b->font()).horizontalAdvance(b->caption()) + 1;
        if (!b->isHidden() && w > b->width() - 2)
            faults << QStringLiteral("button \"%1\" is %2 wide in a button of %3").arg(b->caption()).arg(w).arg(b->width());
    }
    return faults.join(QStringLiteral("; "));
}

} // namespace

class LabelsTest : public QObject, test::ViewsFixture {
    Q_OBJECT

private slots:
    void initTestCase() { startProgram(); }
    void init() { startTest(); }

    void resupplyCaptionsFit()
    {
        state().nowchara = 3;
        state().gcarry[3] = 50;
        state().ghei[3] = 100;
        state().gmhei[3] = 9900;
        HeiForm& h = heiform().get();
        h.sethei();
        h.Command3->click(); // MAX: the widest count
        QCOMPARE(crowding(&h), QString());
    }

    void purchaseCaptionsFit_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("potions") << 1;
        QTest::newRow("soldiers") << 2;
    }
    void purchaseCaptionsFit()
    {
        QFETCH(int, mode);
        state().nowchara = 1;
        state().ggold = 30000;
        BuyForm& b = buyform().get();
        // The window opens modally: its captions are read while it stands, then it is closed.
        QString crowded = QStringLiteral("the purchase window did not open");
        test::whenModal([&] {
            crowded = crowding(&b);
            b.hideForm();
        });
        b.setform(i16(mode));
        QCOMPARE(crowded, QString());
    }

    // The status panel with every god and the widest numbers the game keeps.
    void statusPanelCaptionsFit()
    {
        GameState& g = state();
        g.ggold = 32767;
        for (int k = 1; k <= 6; ++k) {
            g.ghp[k] = g.gmhp[k] = 999;
            g.gstr[k] = g.gdef[k] = g.gint[k] = 999;
            g.ghei[k] = g.gmhei[k] = 32000;
            g.ghstr[k] = g.ghdef[k] = 99;
            g.gitem[k] = 9;
            f->status->putstates(k);
            QCOMPARE(crowding(f), QString());
        }
    }

    void aboutBoxCaptionsFit() { QCOMPARE(crowding(&aboutform().get()), QString()); }

    void buttonWindowsCaptionsFit()
    {
        for (QWidget* w : std::initializer_list<QWidget*> { &startform().get(), &shopform().get(), &selectform().get() })
            QCOMPARE(crowding(w), QString());
        // The command window in each of its layouts: castle, field, town, and the save slots.
        MenuForm& m = menuform().get();
        for (void (MenuForm::*layout)() : { &MenuForm::setbutton1, &MenuForm::setbutton2, &MenuForm::setbutton3,
                 &MenuForm::setbutton4 }) {
            (m.*layout)();
            QCOMPARE(crowding(&m), QString());
        }
    }
};

QTEST_MAIN(LabelsTest)
#include "test_labels.moc"
