#pragma once
// What the results window asks of the system beyond its own controls: a file
// name through a save dialog, and the default printer. The program's own
// implementation shows Qt's dialog; a test puts in one that answers at once.

#include <QFileDialog>
#include <QPrinter>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct TDialogZapisu {
    std::string tytul;
    std::string filtr;         // file types, ";;" between two
    std::string nazwa;         // the name offered, without its extension
    std::string rozszerzenie;  // added to a name given without one
    std::string katalog;       // the folder shown first; empty for the last one used
    // When given, the name a save goes under, from the name typed and the
    // type's entry (1-based): the dialog asks about replacing that file, and
    // it takes the place of adding `rozszerzenie`.
    std::function<std::string(const std::string& nazwa, int indeks_filtra)> nazwa_do_zapisu;
};

// A file chosen in a dialog that offers several file types: its name and the
// type's entry, 1-based in the order of the filter.
struct TWybranyPlik {
    std::string nazwa;
    int indeks_filtra = 1;
};

class TDialogi {
  public:
    virtual ~TDialogi() = default;
    // The name the user chose, or nothing when the dialog was cancelled.
    virtual std::optional<std::string> Zapisz(const TDialogZapisu& dialog) = 0;
    // The same dialog, with the file type chosen: the type decides the form
    // of what is saved. Unless replaced, the first type.
    virtual std::optional<TWybranyPlik> ZapiszWRodzaju(const TDialogZapisu& dialog);
    // An existing file to open, with the file type chosen; unless replaced,
    // nothing is chosen.
    virtual std::optional<TWybranyPlik> Otworz(const TDialogZapisu& dialog);
    // The system's default printer ready for a print job; nothing when the
    // system has none.
    virtual std::unique_ptr<QPrinter> DomyslnaDrukarka() = 0;
    // A question answered yes or no; unless replaced, no.
    virtual bool Zapytaj(const std::string& tytul, const std::string& pytanie);
};

class TDialogiQt : public TDialogi {
  public:
    explicit TDialogiQt(QWidget* rodzic) : rodzic_(rodzic) {}
    std::optional<std::string> Zapisz(const TDialogZapisu& dialog) override;
    std::optional<TWybranyPlik> ZapiszWRodzaju(const TDialogZapisu& dialog) override;
    std::optional<TWybranyPlik> Otworz(const TDialogZapisu& dialog) override;
    std::unique_ptr<QPrinter> DomyslnaDrukarka() override;
    bool Zapytaj(const std::string& tytul, const std::string& pytanie) override;

  private:
    QWidget* rodzic_;
};

// The save dialog with its settings: the first file type chosen, the name
// offered, a question before an existing file is replaced.
std::unique_ptr<QFileDialog> UtworzDialogZapisu(const TDialogZapisu& dialog, QWidget* rodzic);
// The open dialog with the same settings: only an existing file is accepted.
std::unique_ptr<QFileDialog> UtworzDialogOtwarcia(const TDialogZapisu& dialog, QWidget* rodzic);
