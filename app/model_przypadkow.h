#pragma once
// The load-case table as the load-case window's table view reads and edits
// it: one row per case, its four texts editable, its result read-only, a row
// that does not convert marked with its reason, the governing row highlighted.

#include <QAbstractTableModel>
#include <functional>

#include "cuts/tabela_przypadkow.h"
#include "lang/komunikat.h"

class TModelPrzypadkow : public QAbstractTableModel {
  public:
    enum TKolumna { nazwa, sila, MEdx, MEdy, MRd, eta, werdykt, liczba_kolumn };

    // `tabela` must outlive the model; `zmieniona` follows every edit of a cell.
    TModelPrzypadkow(TTabelaPrzypadkow& tabela, std::function<void()> zmieniona,
                     QObject* rodzic = nullptr);

    void UstawJezyk(TJezyk jezyk);
    // The rows changed as a whole (added, deleted, pasted, imported).
    void OdswiezWiersze();
    // New results: the result columns and the highlight.
    void OdswiezWyniki();

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation kierunek, int rola) const override;
    Qt::ItemFlags flags(const QModelIndex& indeks) const override;
    bool setData(const QModelIndex& indeks, const QVariant& wartosc, int rola) override;

  private:
    QVariant Tekst(int wiersz, int kolumna) const;
    QVariant Tlo(int wiersz) const;

    TTabelaPrzypadkow& tabela_;
    std::function<void()> zmieniona_;
    TJezyk jezyk_ = jezyk_polski;
};
