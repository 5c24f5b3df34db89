#include "msgbox.h"

#include "form.h"

#include <QMessageBox>

namespace platform {

void MsgBox(Form& owner, const std::string& prompt, const std::string& title)
{
#ifdef Q_OS_WASM
    // The browser has no nested event loop: the box opens over the window, and goes when closed.
    auto* box = new QMessageBox(QMessageBox::Warning, QString::fromStdString(title), QString::fromStdString(prompt),
                                QMessageBox::Ok, &owner.widget());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
#else
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(title), QString::fromStdString(prompt), QMessageBox::Ok,
                    &owner.widget());
    box.exec();
#endif
}

} // namespace platform
