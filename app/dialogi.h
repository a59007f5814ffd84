#pragma once
// What the results window asks of the system beyond its own controls: a file
// name through a save dialog, and the default printer. The program's own
// implementation shows Qt's dialog; a test puts in one that answers at once.

#include <QFileDialog>
#include <QPrinter>
#include <memory>
#include <optional>
#include <string>

struct TDialogZapisu {
    std::string tytul;
    std::string filtr;         // file types, ";;" between two
    std::string nazwa;         // the name offered, without its extension
    std::string rozszerzenie;  // added to a name given without one
    std::string katalog;       // the folder shown first; empty for the last one used
};

class TDialogi {
  public:
    virtual ~TDialogi() = default;
    // The name the user chose, or nothing when the dialog was cancelled.
    virtual std::optional<std::string> Zapisz(const TDialogZapisu& dialog) = 0;
    // The system's default printer ready for a print job; nothing when the
    // system has none.
    virtual std::unique_ptr<QPrinter> DomyslnaDrukarka() = 0;
};

class TDialogiQt : public TDialogi {
  public:
    explicit TDialogiQt(QWidget* rodzic) : rodzic_(rodzic) {}
    std::optional<std::string> Zapisz(const TDialogZapisu& dialog) override;
    std::unique_ptr<QPrinter> DomyslnaDrukarka() override;

  private:
    QWidget* rodzic_;
};

// The save dialog with its settings: the first file type chosen, the name
// offered, a question before an existing file is replaced.
std::unique_ptr<QFileDialog> UtworzDialogZapisu(const TDialogZapisu& dialog, QWidget* rodzic);
