/*
 * The load-case window builds its label, table view and row buttons once, then sends each button
 * and the Paste and Delete keys to its command methods. A command that changes rows changes the
 * shared table first. It then tells the model, with a reset when the rows change and a repaint
 * when the results change. Finally it calls Zmienione, which refreshes the governing label and
 * reports to the owner's handler. The model calls Zmienione itself after each cell edit. Clicks
 * and selections run wrapped in Bezpiecznie, and filtered keys run through Obsluz.
 */
#include "app/przypadki.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "app/aplikacja.h"
#include "app/budowa_okna.h"
#include "app/dialogi.h"
#include "app/komunikaty.h"
#include "app/model_przypadkow.h"
#include "app/opis_przypadkow.h"
#include "common/plik.h"
#include "lang/teksty.h"

namespace {

QPushButton* PrzyciskWiersza(QWidget* rodzic, const char* nazwa, TPozycja tekst) {
    // Keeps the button from becoming a default button when it takes the focus.
    auto* b = Nazwij(new QPushButton(TekstStartowy(tekst), rodzic), nazwa);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

Tfrm_Przypadki::Tfrm_Przypadki(QWidget* rodzic, TTabelaPrzypadkow& tabela,
                               TZdarzeniaPrzypadkow zdarzenia)
    : QWidget(rodzic, Qt::Window), tabela_(tabela), zdarzenia_(std::move(zdarzenia)) {
    setObjectName(QStringLiteral("frm_Przypadki"));
    setWindowTitle(TekstStartowy(tytul_przypadkow));
    // Qt's own dialogs unless UstawDialogi replaces them.
    dialogi_ = std::make_unique<TDialogiQt>(this);
    UtworzKontrolki();
    PolaczZdarzenia();
    resize(760, 480);
    // The window starts in the waiting state: with rows but no governing case, the label says the
    // cases wait.
    OdswiezWyniki(true);
}

Tfrm_Przypadki::~Tfrm_Przypadki() = default;

void Tfrm_Przypadki::UtworzKontrolki() {
    lbl_Decydujacy_ = Nazwij(new QLabel(this), "lbl_Decydujacy_");
    lbl_Decydujacy_->setTextFormat(Qt::PlainText);
    model_ = new TModelPrzypadkow(
        tabela_, [this] { Zmienione(); }, this);
    tbl_Przypadki_ = Nazwij(new QTableView(this), "tbl_Przypadki_");
    tbl_Przypadki_->setModel(model_);
    tbl_Przypadki_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tbl_Przypadki_->horizontalHeader()->setStretchLastSection(true);
    tbl_Przypadki_->verticalHeader()->setDefaultSectionSize(20);
    // The window watches the table's keys for Paste and Delete.
    tbl_Przypadki_->installEventFilter(this);

    btn_Dodaj_ = PrzyciskWiersza(this, "btn_Dodaj_", przycisk_dodaj);
    btn_Usun_ = PrzyciskWiersza(this, "btn_Usun_", przycisk_usun);
    btn_Wklej_ = PrzyciskWiersza(this, "btn_Wklej_", przycisk_wklej);
    btn_Importuj_ = PrzyciskWiersza(this, "btn_Importuj_", przycisk_importuj);
    btn_Eksportuj_ = PrzyciskWiersza(this, "btn_Eksportuj_", przycisk_eksportuj);
    btn_EksportCSV_ = PrzyciskWiersza(this, "btn_EksportCSV_", przycisk_eksport_csv);
    btn_Pionowy_ = PrzyciskWiersza(this, "btn_Pionowy_", przycisk_pionowy_przypadku);

    auto* przyciski = new QHBoxLayout;
    for (QPushButton* b :
         {btn_Dodaj_, btn_Usun_, btn_Wklej_, btn_Importuj_, btn_Eksportuj_, btn_EksportCSV_})
        przyciski->addWidget(b);
    przyciski->addStretch();
    przyciski->addWidget(btn_Pionowy_);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(lbl_Decydujacy_);
    // The table takes all the height left over.
    uklad->addWidget(tbl_Przypadki_, 1);
    uklad->addLayout(przyciski);
}

void Tfrm_Przypadki::PolaczZdarzenia() {
    const std::pair<QPushButton*, void (Tfrm_Przypadki::*)()> polecenia[] = {
        {btn_Dodaj_, &Tfrm_Przypadki::btn_Dodaj_Click},
        {btn_Usun_, &Tfrm_Przypadki::btn_Usun_Click},
        {btn_Wklej_, &Tfrm_Przypadki::btn_Wklej_Click},
        {btn_Importuj_, &Tfrm_Przypadki::btn_Importuj_Click},
        {btn_Eksportuj_, &Tfrm_Przypadki::btn_Eksportuj_Click},
        {btn_EksportCSV_, &Tfrm_Przypadki::btn_EksportCSV_Click},
        {btn_Pionowy_, &Tfrm_Przypadki::btn_Pionowy_Click},
    };
    for (const auto& [przycisk, polecenie] : polecenia) {
        connect(przycisk, &QPushButton::clicked, this,
                Bezpiecznie([this, p = polecenie] { (this->*p)(); }));
    }
    // A row the user selects, by mouse or keys; the view making a row current
    // on its own (when it gets the focus) selects nothing.
    connect(tbl_Przypadki_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            Bezpiecznie([this](const QItemSelection&, const QItemSelection&) {
                const QModelIndex biezacy = tbl_Przypadki_->currentIndex();
                if (!biezacy.isValid() || !zdarzenia_.wybrany) return;
                // Only a current row that is also selected is reported.
                if (!tbl_Przypadki_->selectionModel()->isRowSelected(biezacy.row())) return;
                zdarzenia_.wybrany(static_cast<size_t>(biezacy.row()));
            }));
}

void Tfrm_Przypadki::UstawJezyk(TJezyk jezyk) {
    jezyk_ = jezyk;
    const auto t = [jezyk](TPozycja p) { return QString::fromUtf8(Tekst(p, jezyk)); };
    setWindowTitle(t(tytul_przypadkow));
    btn_Dodaj_->setText(t(przycisk_dodaj));
    btn_Usun_->setText(t(przycisk_usun));
    btn_Wklej_->setText(t(przycisk_wklej));
    btn_Importuj_->setText(t(przycisk_importuj));
    btn_Eksportuj_->setText(t(przycisk_eksportuj));
    btn_EksportCSV_->setText(t(przycisk_eksport_csv));
    btn_Pionowy_->setText(t(przycisk_pionowy_przypadku));
    // The model retranslates its headers and verdicts, and the label follows.
    model_->UstawJezyk(jezyk);
    OdswiezDecydujacy();
}

void Tfrm_Przypadki::UstawDialogi(std::unique_ptr<TDialogi> dialogi) {
    dialogi_ = std::move(dialogi);
}

void Tfrm_Przypadki::OdswiezWyniki(bool czeka) {
    // czeka_ matters only for the label's text when no case governs.
    czeka_ = czeka;
    model_->OdswiezWyniki();
    OdswiezDecydujacy();
}

void Tfrm_Przypadki::OdswiezWiersze() {
    model_->OdswiezWiersze();
    OdswiezDecydujacy();
}

void Tfrm_Przypadki::OdswiezDecydujacy() {
    const int32_t d = tabela_.Decydujacy();
    std::string tekst;
    if (d >= 0) {
        tekst = OpisDecydujacego(tabela_, static_cast<size_t>(d), jezyk_);
    } else {
        // With no governing row, the label says the cases wait only when there are rows and czeka_
        // is set; otherwise, an empty table included, it says there is no governing case.
        tekst =
            Tekst(tabela_.Liczba() > 0 && czeka_ ? przypadki_czekaja : brak_decydujacego, jezyk_);
    }
    lbl_Decydujacy_->setText(QString::fromStdString(tekst));
}

std::optional<size_t> Tfrm_Przypadki::BiezacyWiersz() const {
    const QModelIndex i = tbl_Przypadki_->currentIndex();
    if (!i.isValid()) return std::nullopt;
    return static_cast<size_t>(i.row());
}

void Tfrm_Przypadki::Zmienione() {
    OdswiezDecydujacy();
    if (zdarzenia_.zmienione) zdarzenia_.zmienione();
}

void Tfrm_Przypadki::btn_Dodaj_Click() {
    // Appends an empty row, resets the view, and opens the new last row's name cell for editing.
    tabela_.Dodaj({});
    model_->OdswiezWiersze();
    const QModelIndex nowy = model_->index(model_->rowCount() - 1, TModelPrzypadkow::nazwa);
    tbl_Przypadki_->setCurrentIndex(nowy);
    tbl_Przypadki_->edit(nowy);
    Zmienione();
}

void Tfrm_Przypadki::btn_Usun_Click() {
    std::vector<int> wiersze;
    // The selection is by rows, so selectedRows lists each fully selected row once.
    for (const QModelIndex& i : tbl_Przypadki_->selectionModel()->selectedRows())
        wiersze.push_back(i.row());
    if (wiersze.empty()) {
        // With nothing selected, only the current row is deleted.
        if (const std::optional<size_t> b = BiezacyWiersz())
            wiersze.push_back(static_cast<int>(*b));
    }
    if (wiersze.empty()) return;
    // From the last, each run of neighbours at once.
    std::sort(wiersze.begin(), wiersze.end(), std::greater<>());
    for (size_t i = 0; i < wiersze.size();) {
        size_t j = i + 1;
        while (j < wiersze.size() && wiersze[j] == wiersze[j - 1] - 1) ++j;
        // wiersze[j - 1] is the lowest row of the run, and j - i is its length.
        tabela_.Usun(static_cast<size_t>(wiersze[j - 1]), j - i);
        i = j;
    }
    model_->OdswiezWiersze();
    Zmienione();
}

void Tfrm_Przypadki::btn_Wklej_Click() {
    Wklej(QApplication::clipboard()->text().toStdString());
}

void Tfrm_Przypadki::Wklej(const std::string& tekst) {
    const size_t przed = tabela_.Liczba();
    // When the table takes no rows from the text, nothing is refreshed or reported.
    if (tabela_.Wklej(tekst) == 0) return;
    model_->OdswiezWiersze();
    // Scrolls to the row at the old row count, the first one past the rows there were before.
    tbl_Przypadki_->scrollTo(model_->index(static_cast<int>(przed), 0));
    Zmienione();
}

void Tfrm_Przypadki::btn_Importuj_Click() {
    TDialogZapisu d;
    d.tytul = Tekst(tytul_wczytywania_obciazen, jezyk_);
    d.filtr = Tekst(filtr_pliku_obciazen, jezyk_);
    // A cancelled dialog gives no file and nothing happens.
    const std::optional<TWybranyPlik> plik = dialogi_->Otworz(d);
    if (plik) Importuj(plik->nazwa);
}

void Tfrm_Przypadki::Importuj(const std::string& nazwa) {
    // If loading throws, the exception leaves the method before any refresh or report.
    tabela_.Importuj(WczytajPlikObciazen(nazwa), nazwa);
    model_->OdswiezWiersze();
    Zmienione();
}

void Tfrm_Przypadki::btn_Eksportuj_Click() {
    TDialogZapisu d;
    d.tytul = Tekst(tytul_zapisu_obciazen, jezyk_);
    d.filtr = Tekst(filtr_pliku_obciazen, jezyk_);
    d.nazwa = "obciazenia";
    d.rozszerzenie = "txt";
    const std::optional<std::string> nazwa = dialogi_->Zapisz(d);
    if (!nazwa) return;
    size_t pominiete = 0;
    // The export counts the rows it leaves out, and the count is shown only after the file is
    // written.
    ZapiszPlikBezpiecznie(*nazwa, tabela_.Eksportuj(&pominiete));
    if (pominiete > 0) {
        PokazKomunikat(TRodzajKomunikatu::informacja,
                       Komunikat(pominiete_wiersze, {std::to_string(pominiete)}).Tekst(jezyk_));
    }
}

void Tfrm_Przypadki::btn_EksportCSV_Click() {
    TDialogZapisu d;
    d.tytul = Tekst(tytul_zapisu_wynikow, jezyk_);
    d.filtr = Tekst(filtr_csv, jezyk_);
    d.nazwa = "wyniki";
    d.rozszerzenie = "csv";
    const std::optional<std::string> nazwa = dialogi_->Zapisz(d);
    if (!nazwa) return;
    ZapiszPlikBezpiecznie(*nazwa, tabela_.EksportujCSV(jezyk_));
}

void Tfrm_Przypadki::btn_Pionowy_Click() {
    const std::optional<size_t> w = BiezacyWiersz();
    // Does nothing without a current row or a handler.
    if (w && zdarzenia_.przekroj_pionowy) zdarzenia_.przekroj_pionowy(*w);
}

bool Tfrm_Przypadki::eventFilter(QObject* obiekt, QEvent* e) {
    // While a cell is edited, its editor has the keys, not the table.
    if (obiekt == tbl_Przypadki_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The platform's Paste shortcut and the Delete key run the window's commands. Returning
        // true keeps the table from handling them itself.
        if (k->matches(QKeySequence::Paste)) {
            Obsluz([this] { btn_Wklej_Click(); });
            return true;
        }
        if (k->key() == Qt::Key_Delete) {
            Obsluz([this] { btn_Usun_Click(); });
            return true;
        }
    }
    return QWidget::eventFilter(obiekt, e);
}
