// Shared by the sub-view tests: a fresh main window and fresh windows for each test, placing a god on a town,
// and finding a misplaced control. (A window whose answer went wrong fails its test through the modal watch
// of the test environment.)
#pragma once

#include "app/mainform.h"
#include "commands/buyform.h"
#include "commands/heiform.h"
#include "commands/menuform.h"
#include "commands/shopform.h"
#include "platform/controls.h"
#include "state/gamestate.h"
#include "tests/support/testsupport.h"

#include <QRect>
#include <QStringList>

#include <memory>

namespace tvr::test {

// Unloads or hides every sub-view window, so each test starts from the windows' first use.
inline void dropViews()
{
    buyform().unload();
    heiform().unload();
    shopform().unload();
    menuform().unload();
}

// God k on town 1 of a plain layout (or `off` pixels to its right).
inline void putGodOnTown(MainForm& m, int k, int off = 0)
{
    m.town[1]->setPos(224, 192);
    m.town[1]->show();
    m.god2[std::size_t(k)]->setPos(224 + off, 192);
    m.god2[std::size_t(k)]->show();
}

// A control where the window's design puts it, with its caption or text; misplaced() names every control of
// the list that stands elsewhere or reads otherwise, empty when all are right.
struct Place {
    QWidget* control;
    QRect rect;
    QString text;
};
inline QString misplaced(const QList<Place>& places)
{
    QStringList wrong;
    for (const Place& p : places) {
        QString text;
        if (const auto* b = qobject_cast<const AniButton*>(p.control))
            text = b->caption();
        else if (const auto* l = qobject_cast<const Label*>(p.control))
            text = l->text();
        if (p.control->geometry() != p.rect || text != p.text)
            wrong << QStringLiteral("\"%1\" at %2,%3 %4x%5").arg(text).arg(p.control->x()).arg(p.control->y())
                         .arg(p.control->width()).arg(p.control->height());
    }
    return wrong.join(QLatin1String("; "));
}

// What every sub-view test starts from: the test environment once for the program, then for each test a
// fresh main window and the windows at their first use. The test class calls these from its initTestCase
// and init.
struct ViewsFixture {
    std::unique_ptr<Environment> env;
    MainForm* f = nullptr;

    void startProgram() { env = std::make_unique<Environment>(); }
    void startTest()
    {
        dropViews();
        f = freshMainForm();
    }
};

} // namespace tvr::test
