/*
 * Answers the table view straight from the load-case table. It keeps no copy of the rows, so each
 * count, text, colour and font is read from the table at the moment the view asks for it. An edit
 * of one of the first four columns goes back to the table as a changed copy of the row. After such
 * an edit the whole grid is marked changed, because one edit can move the governing highlight to
 * another row. OdswiezWiersze resets the view when the rows change as a whole, while OdswiezWyniki
 * only asks it to repaint.
 */
#include "app/model_przypadkow.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include "common/liczby.h"
#include "lang/teksty.h"

namespace {

// Pale red behind a row that does not convert, yellow behind the governing row.
const QColor tlo_blednego(255, 215, 215);
const QColor tlo_decydujacego(255, 236, 140);
// Colours of the verdict text: green when the point lies inside, red when it lies outside.
const QColor wewnatrz(0, 110, 0);
const QColor poza(200, 0, 0);

QString Qs(const std::string& t) {
    return QString::fromStdString(t);
}

}  // namespace

TModelPrzypadkow::TModelPrzypadkow(TTabelaPrzypadkow& tabela, std::function<void()> zmieniona,
                                   QObject* rodzic)
    : QAbstractTableModel(rodzic), tabela_(tabela), zmieniona_(std::move(zmieniona)) {}

void TModelPrzypadkow::UstawJezyk(TJezyk jezyk) {
    jezyk_ = jezyk;
    // Header texts depend on the language, so the headers are announced as changed, and then the
    // cells, whose verdict texts are also translated.
    emit headerDataChanged(Qt::Horizontal, 0, liczba_kolumn - 1);
    OdswiezWyniki();
}

void TModelPrzypadkow::OdswiezWiersze() {
    beginResetModel();
    endResetModel();
}

void TModelPrzypadkow::OdswiezWyniki() {
    // With no rows, index(0, 0) would be invalid, so nothing is signalled.
    if (rowCount() == 0) return;
    emit dataChanged(index(0, 0), index(rowCount() - 1, liczba_kolumn - 1));
}

int TModelPrzypadkow::rowCount(const QModelIndex& rodzic) const {
    // A flat table: only the invisible root has rows.
    return rodzic.isValid() ? 0 : static_cast<int>(tabela_.Liczba());
}

int TModelPrzypadkow::columnCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : liczba_kolumn;
}

// The four input columns are the row's own texts. The result columns are asked of the table by row
// number.
QVariant TModelPrzypadkow::Tekst(int wiersz, int kolumna) const {
    const TWierszPrzypadku& w = tabela_.Wiersz(wiersz);
    switch (kolumna) {
        case nazwa:
            return Qs(w.nazwa);
        case sila:
            return Qs(w.N);
        case MEdx:
            return Qs(w.MEdx);
        case MEdy:
            return Qs(w.MEdy);
        default:
            break;
    }
    const size_t i = static_cast<size_t>(wiersz);
    switch (kolumna) {
        case MRd:
            return Qs(tabela_.MRd(i));
        case eta:
            return Qs(tabela_.Eta(i));
        // Every column past eta, that is the verdict column.
        default:
            // For a row that does not convert, the reason.
            return Qs(tabela_.Werdykt(i).Tekst(jezyk_));
    }
}

QVariant TModelPrzypadkow::Tlo(int wiersz) const {
    // A row that does not convert is marked red even when it is also the governing row.
    if (!tabela_.Stan(wiersz).przypadek) return QBrush(tlo_blednego);
    if (tabela_.Decydujacy() == wiersz) return QBrush(tlo_decydujacego);
    return {};
}

QVariant TModelPrzypadkow::data(const QModelIndex& indeks, int rola) const {
    // An index at or beyond the table's current count gives an empty value instead of reading past
    // the rows.
    if (!indeks.isValid() || indeks.row() >= rowCount()) return {};
    const int wiersz = indeks.row(), kolumna = indeks.column();
    const TStanWiersza& s = tabela_.Stan(wiersz);
    switch (rola) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return Tekst(wiersz, kolumna);
        case Qt::BackgroundRole:
            return Tlo(wiersz);
        case Qt::ToolTipRole:
            // The reason shows as a tooltip only for a row that has an error and no case; a row
            // with a case shows no tooltip.
            return s.blad && !s.przypadek ? Qs(s.blad->Tekst(jezyk_)) : QVariant();
        case Qt::ForegroundRole:
            // Only the verdict column is coloured, and only once the row has a result.
            if (kolumna == werdykt && s.wynik) {
                return QBrush(s.wynik->wynik.wewnatrz ? wewnatrz : poza);
            }
            return {};
        case Qt::FontRole:
            if (tabela_.Decydujacy() == wiersz) {
                QFont f;
                f.setBold(true);
                return f;
            }
            return {};
        case Qt::TextAlignmentRole:
            return kolumna == nazwa || kolumna == werdykt
                       ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                       : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant TModelPrzypadkow::headerData(int sekcja, Qt::Orientation kierunek, int rola) const {
    if (rola != Qt::DisplayRole) return {};
    // Rows are numbered from 1 in the vertical header.
    if (kierunek == Qt::Vertical) return sekcja + 1;
    static constexpr TPozycja naglowki[liczba_kolumn] = {
        naglowek_przypadku_nazwa,  naglowek_przypadku_N,   naglowek_przypadku_MEdx,
        naglowek_przypadku_MEdy,   naglowek_przypadku_MRd, naglowek_przypadku_eta,
        naglowek_przypadku_werdykt};
    if (sekcja < 0 || sekcja >= liczba_kolumn) return {};
    return QString::fromUtf8(::Tekst(naglowki[sekcja], jezyk_));
}

Qt::ItemFlags TModelPrzypadkow::flags(const QModelIndex& indeks) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(indeks);
    // By the order of the column enum, this is nazwa to MEdy (0–3). The result columns stay
    // read-only.
    if (indeks.isValid() && indeks.column() <= MEdy) f |= Qt::ItemIsEditable;
    return f;
}

bool TModelPrzypadkow::setData(const QModelIndex& indeks, const QVariant& wartosc, int rola) {
    if (rola != Qt::EditRole || !indeks.isValid() || indeks.column() > MEdy) return false;
    const size_t wiersz = static_cast<size_t>(indeks.row());
    TWierszPrzypadku w = tabela_.Wiersz(wiersz);
    // The pointers follow the column enum from nazwa to MEdy, so the column number indexes them
    // directly.
    std::string* pola[] = {&w.nazwa, &w.N, &w.MEdx, &w.MEdy};
    const std::string tekst = wartosc.toString().toStdString();
    // A commit of unchanged text reports success without touching the table or calling zmieniona_.
    if (*pola[indeks.column()] == tekst) return true;
    *pola[indeks.column()] = tekst;
    tabela_.Zmien(wiersz, std::move(w));
    // The row's marks and result, and the highlight anywhere.
    OdswiezWyniki();
    if (zmieniona_) zmieniona_();
    return true;
}
