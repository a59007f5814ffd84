/*
 * Builds Qt file dialogs from a TDialogZapisu and runs them modally, giving back the chosen name
 * and the 1-based entry of the chosen file type. UtworzDialog applies the settings both kinds
 * share: the filters split on ";;", the first folder, and the offered name with its extension. The
 * save and open builders then set the accept and file modes, and Wybor runs a dialog and reads the
 * result. The defaults in TDialogi answer at once, while TDialogiQt shows the dialogs and the
 * question box over its parent and looks up the default printer.
 */
#include "app/dialogi.h"

#include <QMessageBox>

#include <QFileInfo>
#include <QPrinterInfo>

namespace {

// Gives the name typed the one the save will go under before the dialog
// accepts it, so that the question about replacing a file is about that file.
class TDialogPliku : public QFileDialog {
  public:
    // Keeps its own copy of the naming rule; the TDialogZapisu need not outlive the dialog.
    TDialogPliku(QWidget* rodzic, const TDialogZapisu& d)
        : QFileDialog(rodzic, QString::fromStdString(d.tytul)),
          nazwa_do_zapisu_(d.nazwa_do_zapisu) {}

    // Swaps the typed name for the rule's name before QFileDialog::accept runs, so its own checks
    // see the final name. Without a rule, on open, with nothing selected, or with a folder
    // selected, the name passes on unchanged.
    void accept() override {
        const QStringList pliki = selectedFiles();
        if (nazwa_do_zapisu_ && acceptMode() == AcceptSave && !pliki.isEmpty() &&
            !QFileInfo(pliki.front()).isDir()) {
            // indexOf is 0-based, and -1 when the filter is not found, so this gives 1 for the
            // first type and 0 when none matches.
            const int typ = static_cast<int>(nameFilters().indexOf(selectedNameFilter())) + 1;
            const QString nazwa =
                QString::fromStdString(nazwa_do_zapisu_(pliki.front().toStdString(), typ));
            if (nazwa != pliki.front()) selectFile(nazwa);
        }
        QFileDialog::accept();
    }

  private:
    std::function<std::string(const std::string&, int)> nazwa_do_zapisu_;
};

std::unique_ptr<QFileDialog> UtworzDialog(const TDialogZapisu& d, QWidget* rodzic) {
    auto dialog = std::make_unique<TDialogPliku>(rodzic, d);
    // A filter text of "A (*.a);;B (*.b)" gives two entries, in that order.
    dialog->setNameFilters(QString::fromStdString(d.filtr).split(QStringLiteral(";;")));
    // The naming rule decides the extension of a name typed without one.
    if (!d.nazwa_do_zapisu) dialog->setDefaultSuffix(QString::fromStdString(d.rozszerzenie));
    if (!d.katalog.empty()) dialog->setDirectory(QString::fromStdString(d.katalog));
    // An offered name of "przekroj" with the extension "txt" preselects "przekroj.txt"; an empty
    // name preselects nothing.
    if (!d.nazwa.empty()) {
        QString nazwa = QString::fromStdString(d.nazwa);
        if (!d.rozszerzenie.empty())
            nazwa += QLatin1Char('.') + QString::fromStdString(d.rozszerzenie);
        dialog->selectFile(nazwa);
    }
    return dialog;
}

// The name chosen with its file type, or nothing when cancelled.
std::optional<TWybranyPlik> Wybor(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // A filter that is not found counts as the first type, so the result's entry is never below 1.
    const int typ = static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter()));
    return TWybranyPlik{dialog.selectedFiles().front().toStdString(), typ < 0 ? 1 : typ + 1};
}

}  // namespace

std::unique_ptr<QFileDialog> UtworzDialogZapisu(const TDialogZapisu& d, QWidget* rodzic) {
    auto dialog = UtworzDialog(d, rodzic);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // This makes QFileDialog ask before an existing file is replaced; TDialogPliku::accept decides
    // which name that question is about.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
    return dialog;
}

std::unique_ptr<QFileDialog> UtworzDialogOtwarcia(const TDialogZapisu& d, QWidget* rodzic) {
    auto dialog = UtworzDialog(d, rodzic);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // Only a name of a file that already exists closes the dialog.
    dialog->setFileMode(QFileDialog::ExistingFile);
    return dialog;
}

// Takes the name from Zapisz, always reports the first file type, and passes a cancel on as
// nothing.
std::optional<TWybranyPlik> TDialogi::ZapiszWRodzaju(const TDialogZapisu& d) {
    std::optional<std::string> nazwa = Zapisz(d);
    if (!nazwa) return std::nullopt;
    return TWybranyPlik{std::move(*nazwa), 1};
}

// The default chooses nothing, so a caller's load ends at once.
std::optional<TWybranyPlik> TDialogi::Otworz(const TDialogZapisu&) {
    return std::nullopt;
}

bool TDialogi::Zapytaj(const std::string&, const std::string&) {
    return false;
}

bool TDialogiQt::Zapytaj(const std::string& tytul, const std::string& pytanie) {
    return QMessageBox::question(
               rodzic_, QString::fromStdString(tytul), QString::fromStdString(pytanie),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

std::optional<TWybranyPlik> TDialogiQt::ZapiszWRodzaju(const TDialogZapisu& d) {
    const std::unique_ptr<QFileDialog> dialog = UtworzDialogZapisu(d, rodzic_);
    return Wybor(*dialog);
}

std::optional<TWybranyPlik> TDialogiQt::Otworz(const TDialogZapisu& d) {
    const std::unique_ptr<QFileDialog> dialog = UtworzDialogOtwarcia(d, rodzic_);
    return Wybor(*dialog);
}

std::optional<std::string> TDialogiQt::Zapisz(const TDialogZapisu& d) {
    const std::unique_ptr<QFileDialog> dialog = UtworzDialogZapisu(d, rodzic_);
    // The same check as in Wybor, but the file type is dropped.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog->selectedFiles().front().toStdString();
}

std::unique_ptr<QPrinter> TDialogiQt::DomyslnaDrukarka() {
    // isNull means the system reports no default printer; the caller then gets nullptr, not a
    // printer object.
    const QPrinterInfo drukarka = QPrinterInfo::defaultPrinter();
    if (drukarka.isNull()) return nullptr;
    return std::make_unique<QPrinter>(drukarka, QPrinter::HighResolution);
}
