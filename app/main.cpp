// Tavrune: the gods defend their castle and towns against the demon army.
#include "app/mainform.h"
#include "platform/program.h"
#include "platform/settings.h"
#include "save/saverecord.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tvr::installFontSubstitutions();
    tvr::openSettings(tvr::kSaveApp);
    auto* mainWindow = new tvr::MainForm(tvr::MainForm::Pictures::AfterTitle);
    mainWindow->load();
    return app.exec();
}
