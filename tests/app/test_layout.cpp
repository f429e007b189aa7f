// The main window's layout as the field screen has it: each control's container, place and size, what is
// hidden at start, and which control covers which, for the window itself, the side panel and the map.
#include "app/mainform.h"
#include "tests/support/testsupport.h"

#include <QtTest>

using namespace tvr;

namespace {

// The children of `parent` among `controls`, front to back as they stack.
QList<QWidget*> frontToBack(QWidget* parent, const QList<QWidget*>& controls)
{
    // Only direct children of `parent` can enter the result: a listed control that sits in another
    // container is left out without a message, so a caller sees it as a shorter list.
    QList<QWidget*> order;
    const QObjectList& children = parent->children(); // back to front
    // Qt keeps the child widgets in stacking order with the topmost last, so the walk runs from
    // the end. Children A, B, C with A and C asked for give C, A.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* w = qobject_cast<QWidget*>(*it);
        if (w && controls.contains(w))
            order.append(w);
    }
    return order;
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::Environment> env;
    // The tests share this window and only read it, so its state at start still holds in the later
    // ones.
    MainForm* f = nullptr;

private slots:
    void initTestCase()
    {
        env = std::make_unique<test::Environment>();
        f = test::freshMainForm();
    }

    void eachControlInItsContainerAndPlace_data()
    {
        QTest::addColumn<QWidget*>("control");
        QTest::addColumn<QWidget*>("container");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("hiddenAtStart");
        // Qt Test runs this function once, before the first row. The rows keep pointers into this
        // window, so building another one per row would leave them pointing at controls that are
        // no longer those of `f`.
        f = test::freshMainForm();
        // The casts are needed because a row's value must have exactly the type its column was
        // declared with; a pointer to a derived class would stop the test.
        QTest::newRow("ibentmap") << (QWidget*)f->ibentmap << (QWidget*)f << QRect(10, 10, 320, 320) << true;
        QTest::newRow("sidebox") << (QWidget*)f->sidebox << (QWidget*)f << QRect(336, 0, 200, 410) << false;
        QTest::newRow("Picture4") << (QWidget*)f->Picture4 << (QWidget*)f << QRect(329, 0, 10, 329) << false;
        QTest::newRow("Picture5") << (QWidget*)f->Picture5 << (QWidget*)f << QRect(0, 329, 339, 81) << false;
        QTest::newRow("Picture2") << (QWidget*)f->Picture2 << (QWidget*)f << QRect(0, 0, 329, 10) << false;
        QTest::newRow("Picture1") << (QWidget*)f->Picture1 << (QWidget*)f << QRect(0, 10, 10, 320) << false;
        // The map reaches x = 970 and so runs beneath Picture4 (from x = 329) and the side panel
        // (from x = 336). Only the stacking checked further down keeps it from covering them.
        QTest::newRow("map") << (QWidget*)f->map << (QWidget*)f << QRect(10, 10, 960, 960) << true;
        QTest::newRow("Frame4") << (QWidget*)f->Frame4 << (QWidget*)f << QRect(168, 264, 153, 57) << false;
        QTest::newRow("Frame3") << (QWidget*)f->Frame3 << (QWidget*)f << QRect(16, 264, 145, 57) << false;
        QTest::newRow("Frame2") << (QWidget*)f->Frame2 << (QWidget*)f << QRect(16, 184, 305, 73) << false;
        QTest::newRow("Frame1") << (QWidget*)f->Frame1 << (QWidget*)f << QRect(16, 56, 305, 121) << false;
        QTest::newRow("charabox") << (QWidget*)f->charabox << (QWidget*)f << QRect(16, 16, 32, 32) << false;
        // Places are relative to the container: x = 10 in the side panel is x = 346 in the window.
        QTest::newRow("bigchara") << (QWidget*)f->bigchara << (QWidget*)f->sidebox << QRect(10, 10, 180, 390) << true;
        // The five items stand 40 apart, at y = 160 + 40 * index: 200 for the first, 360 for the
        // fifth.
        QTest::newRow("msave") << (QWidget*)f->sideItem(1) << (QWidget*)f->sidebox << QRect(40, 200, 116, 28) << false;
        QTest::newRow("mload") << (QWidget*)f->sideItem(2) << (QWidget*)f->sidebox << QRect(40, 240, 116, 28) << false;
        QTest::newRow("mhelp") << (QWidget*)f->sideItem(3) << (QWidget*)f->sidebox << QRect(40, 280, 116, 28) << false;
        QTest::newRow("mabout") << (QWidget*)f->sideItem(4) << (QWidget*)f->sidebox << QRect(40, 320, 116, 28) << false;
        QTest::newRow("mend") << (QWidget*)f->sideItem(5) << (QWidget*)f->sidebox << QRect(40, 360, 116, 28) << false;
        QTest::newRow("STAGE") << (QWidget*)f->stageLabel << (QWidget*)f->sidebox << QRect(32, 144, 81, 25) << false;
        QTest::newRow("stagebox") << (QWidget*)f->stagebox << (QWidget*)f->sidebox << QRect(128, 144, 25, 25) << false;
        QTest::newRow("title picture") << (QWidget*)f->sideTitle << (QWidget*)f->sidebox << QRect(12, 12, 175, 112) << false;
    }
    void eachControlInItsContainerAndPlace()
    {
        QFETCH(QWidget*, control);
        QFETCH(QWidget*, container);
        QFETCH(QRect, geometry);
        QFETCH(bool, hiddenAtStart);
        QCOMPARE(control->parentWidget(), container);
        QCOMPARE(control->geometry(), geometry);
        // isHidden() reads the control's own state, whereas isVisible() would also be false for a
        // control whose container is not on show.
        QCOMPARE(control->isHidden(), hiddenAtStart);
    }

    // The message line stands at (12, 12) of the message panel, hidden until the first message.
    void messageLineHiddenUntilTheFirstMessage()
    {
        QCOMPARE(f->talkword3->parentWidget(), f->Picture5);
        QCOMPARE(f->talkword3->pos(), QPoint(12, 12));
        QVERIFY(f->talkword3->isHidden());
    }

    void controlsStackFrontToBack()
    {
        const QList<QWidget*> window { f->ibentmap, f->sidebox, f->Picture4, f->Picture5, f->Picture2,
            f->Picture1, f->map, f->Frame4, f->Frame3, f->Frame2, f->Frame1 };
        // One comparison checks the order and that each control is a direct child of the window.
        QCOMPARE(frontToBack(f, window), window);

        const QList<QWidget*> panel { f->bigchara, f->sideItem(5), f->sideItem(4), f->sideItem(3),
            f->sideItem(2), f->sideItem(1), f->stageLabel, f->stagebox, f->sideTitle };
        // The stage label and its number stand side by side; the order between the two does not matter.
        QList<QWidget*> seen = frontToBack(f->sidebox, panel);
        // The size comes first, since a control missing from the panel would shift the places
        // compared next.
        QCOMPARE(seen.size(), panel.size());
        QCOMPARE(seen.mid(0, 6), panel.mid(0, 6));
        // With nine controls, six fixed in front and the title picture at the back, the two left
        // in between must be the stage label and its number.
        QCOMPARE(seen.last(), f->sideTitle);

        // On the map a unit or boss covers a god, a god covers a castle or a town.
        const QList<QWidget*> map { f->mons[9], f->mons[8], f->mons[7], f->sat, f->bel, f->bal, f->mons[6],
            f->mons[5], f->mons[4], f->mons[3], f->mons[2], f->mons[1], f->mons[0], f->god2[6], f->god2[5],
            f->god2[4], f->god2[3], f->god2[2], f->god2[1], f->gcastle, f->dcastle, f->town[5], f->town[1],
            f->town[2], f->town[3], f->town[4] };
        QCOMPARE(frontToBack(f->map, map), map);
        // The map is itself hidden at start, so each control is asked for its own state.
        for (QWidget* w : map)
            QVERIFY(w->isHidden());
    }
};

QTEST_MAIN(LayoutTest)
#include "test_layout.moc"
