// The command window as one line, for comparing with the layouts the game's menus should have.
#pragma once

#include "commands/menuform.h"
#include "platform/controls.h"

#include <QString>
#include <QStringList>

namespace tvr::test {

// Each shown command with its top, "off" when disabled: "移動@10 状態@35 兵士補給@60off ﾒﾆｭｰの終了@110".
inline QString layoutOf(const MenuForm& m)
{
    QStringList parts;
    for (const AniButton* b : { m.Command1, m.Command3, m.Command4, m.Command5, m.Command6, m.Command7 }) {
        if (!b->isHidden())
            parts << QStringLiteral("%1@%2%3").arg(b->caption()).arg(b->y()).arg(b->isEnabled() ? "" : "off");
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace tvr::test
