#include "commands/aboutform.h"

#include "fieldview/fieldview.h"
#include "platform/cues.h"
#include "platform/pictures.h"
#include "platform/program.h"

namespace tvr {

FormSlot<AboutForm>& aboutform()
{
    static FormSlot<AboutForm> slot;
    return slot;
}

AboutForm::AboutForm()
    : Form(300, 270)
{
    // No caption and no task bar entry: a tool window without a frame.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    auto* bg = new Sprite(this, 0, 0, 300, 270);
    bg->setPicture(designPicture(QStringLiteral("aboutform"), QSize(300, 270)));
    bg->setAttribute(Qt::WA_TransparentForMouseEvents);

    const QFont font = roundFont(14.25, true);
    auto label = [&](int top, const QString& text) {
        auto* l = new Label(this, 0, top, 10, 10, text);
        l->setLabelFont(font);
        l->setColor(Qt::white);
        l->setAutoSize(true);
        l->move((300 - l->width()) / 2, top); // centred in the black field under the logo
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    };
    // The game's full title under its logo.
    Label1 = label(118, QStringLiteral("Tavrune 〜神魔戦記〜"));
    Label2 = label(158, QStringLiteral("六柱の神と魔王軍の戦い"));

    Command1 = new AniButton(this, 112, 216, 85, 25, QStringLiteral("OK"));
    connect(Command1, &AniButton::pressed, this, &AboutForm::command1Click);

    // Its design place on the screen; there is no placement operation.
    moveTw(3135, 2220);
}

void AboutForm::command1Click()
{
    playCue(QStringLiteral("\\sound\\click.wav"));
    // Restarts whatever a pause marked, whichever window made that pause.
    fieldview().settimer();
    hideForm();
}

} // namespace tvr
