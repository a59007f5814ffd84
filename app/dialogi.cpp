#include "app/dialogi.h"

#include <QPrinterInfo>

std::unique_ptr<QFileDialog> UtworzDialogZapisu(const TDialogZapisu& d, QWidget* rodzic) {
    auto dialog = std::make_unique<QFileDialog>(rodzic, QString::fromStdString(d.tytul));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(QString::fromStdString(d.filtr).split(QStringLiteral(";;")));
    dialog->setDefaultSuffix(QString::fromStdString(d.rozszerzenie));
    if (!d.katalog.empty()) dialog->setDirectory(QString::fromStdString(d.katalog));
    if (!d.nazwa.empty()) {
        QString nazwa = QString::fromStdString(d.nazwa);
        if (!d.rozszerzenie.empty())
            nazwa += QLatin1Char('.') + QString::fromStdString(d.rozszerzenie);
        dialog->selectFile(nazwa);
    }
    dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
    return dialog;
}

std::optional<std::string> TDialogiQt::Zapisz(const TDialogZapisu& d) {
    const std::unique_ptr<QFileDialog> dialog = UtworzDialogZapisu(d, rodzic_);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog->selectedFiles().front().toStdString();
}

std::unique_ptr<QPrinter> TDialogiQt::DomyslnaDrukarka() {
    const QPrinterInfo drukarka = QPrinterInfo::defaultPrinter();
    if (drukarka.isNull()) return nullptr;
    return std::make_unique<QPrinter>(drukarka, QPrinter::HighResolution);
}
