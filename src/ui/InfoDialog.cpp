/*
 * The constructor builds the whole dialog. It adds a large bold title, centred lines for the
 * version and release date, a sunken rule, a rich-text line whose link opens in the desktop's
 * browser, and an OK button that accepts the dialog. Nothing is stored in members, because every
 * widget is parented to the dialog and laid out in a single column.
 */
#include "ui/InfoDialog.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

InfoDialog::InfoDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ProgrammInformationen"));
    setWindowTitle(QStringLiteral("Programm-Informationen"));

    auto* title = new QLabel(QStringLiteral("Velmora"), this);
    QFont titleFont = title->font();
    // The title is 2.2 times the label's default point size.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2.2);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);

    auto centred = [this](const QString& text) {
        auto* label = new QLabel(text, this);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* maker = centred({});
    maker->setTextFormat(Qt::RichText);
    maker->setText(QStringLiteral("Velmora-Projekt<br>Kontakt: <a href=\"https://www.example.org/\">"
                                  "https://www.example.org/</a>"));
    // Qt opens the link by itself, so no slot is needed for it.
    maker->setOpenExternalLinks(true);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    // As the default button, OK is pressed by the Enter key.
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->addWidget(title);
    // The compiler joins the macro to the literal, so VELMORA_VERSION and VELMORA_RELEASE_DATE
    // must expand to string literals.
    layout->addWidget(centred(QStringLiteral("Version " VELMORA_VERSION)));
    layout->addWidget(centred(QStringLiteral("Ausgabe: " VELMORA_RELEASE_DATE)));
    layout->addWidget(line);
    layout->addWidget(maker);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    setMinimumWidth(360);
}

}  // namespace velmora
