/*
 * Sends any exception that leaves an event handler to one error handler, which shows it as an
 * error message in the current message language and returns. notify catches what escapes Qt's
 * dispatch. ObsluzBlad rethrows a captured exception, and uses a default handler when the running
 * application is not a TAplikacja.
 */
#include "app/aplikacja.h"

#include "app/komunikat_bledu.h"
#include "app/komunikaty.h"

void TExcept::Obsluz(const std::exception& e) const {
    PokazKomunikat(TRodzajKomunikatu::blad, TekstKomunikatuBledu(e, JezykKomunikatow()));
}

void TExcept::ObsluzNieznany() const {
    PokazKomunikat(TRodzajKomunikatu::blad, TekstNieznanegoBledu(JezykKomunikatow()));
}

void ObsluzBlad(std::exception_ptr blad) {
    // The cast gives null when there is no application, or when it is not a TAplikacja. The local
    // default handler then serves, for this call only.
    const auto* aplikacja = dynamic_cast<const TAplikacja*>(QCoreApplication::instance());
    const TExcept zwykla;
    const TExcept& obsluga = aplikacja ? aplikacja->Obsluga() : zwykla;
    try {
        // Only a rethrow reaches the stored exception's type. A std::exception gets its own
        // message shown, and anything else gets a generic text.
        std::rethrow_exception(std::move(blad));
    } catch (const std::exception& e) {
        obsluga.Obsluz(e);
    } catch (...) {
        obsluga.ObsluzNieznany();
    }
}

TAplikacja::TAplikacja(int& argc, char** argv, const TExcept& obsluga)
    : QApplication(argc, argv), obsluga_(obsluga) {}

bool TAplikacja::notify(QObject* odbiorca, QEvent* zdarzenie) {
    try {
        return QApplication::notify(odbiorca, zdarzenie);
    } catch (const std::exception& e) {
        obsluga_.Obsluz(e);
    } catch (...) {
        obsluga_.ObsluzNieznany();
    }
    // The event counts as handled: the handler that failed has been abandoned.
    return true;
}
