#include "reports/forecast/agenda_report.h"

namespace zephon {

// Five paragraphs: what the agenda is; the bold days; the repetitions; the astrologer's
// advice; what holds for everybody and the tolerance of the surgery days.
const std::array<std::string_view, kAgendaPreambleLines> kAgendaPreamble = {
    "     Un 'oroscopo elettronico' non puo' sostituirsi  allo  studio",
    "attento e paziente che l'astrologo dedica a ogni tema natale, con",
    "tutta la sua esperienza e la sua sensibilita'. Nessun  astrologo,",
    "pero', avrebbe  il  tempo  di preparare  per  ciascuno  dei  suoi",
    "clienti un  elenco  quotidiano  dei  giorni  buoni  e  di  quelli",
    "difficili di un intero anno: sarebbe un lavoro lungo e minuzioso,",
    "fatto di  settimane di  calcoli.  Qui il  computer offre  il  suo",
    "contributo: questo diario dei giorni del si' e dei giorni del no,",
    "calcolato per una  sola data di  nascita e con  la massima  cura,",
    "raccoglie con ordine, giorno dopo giorno, i momenti favorevoli  e",
    "quelli sfavorevoli che  il cielo  ti riserva lungo  l'arco di  un",
    "anno solare. ",
    "      I giorni stampati in neretto sono i piu' importanti, sia in",
    "senso positivo  sia in  senso negativo.  Possono comparire  anche",
    "lunghi periodi negativi: non vanno temuti, ma vissuti con un  po'",
    "di prudenza in piu'. Meritano la massima attenzione i giorni  che",
    "ricorrono in piu' sezioni dell'agenda, perche' li' le indicazioni",
    "si sommano.",
    "      Le  ripetizioni,  infatti,  contano  molto:  se  un  giorno",
    "risulta favorevole nello stesso tempo all'amore, ai viaggi e alla",
    "salute, e'  il  momento  giusto per  prenotare  una  vacanza;  al",
    "contrario, quando le stesse voci compaiono fra i giorni  critici,",
    "conviene rimandare i progetti e concedersi calma.",
    "      Per trarne il meglio, questa agenda andrebbe completata dai",
    "consigli di un astrologo, che sapra' tener conto della rivoluzio-",
    "ne solare del soggetto, dei transiti dei pianeti lenti e del tema",
    "natale nel suo insieme.",
    "      Un'ultima avvertenza:  una  parte delle  indicazioni,  come",
    "quelle sui tagli di capelli e di unghie, che seguono soltanto  le",
    "fasi della Luna,  vale allo stesso  modo per tutti;  il resto  si",
    "fonda sulle posizioni esatte della  nascita, e per questo  un'ora",
    "di nascita inesatta puo' portare errori sensibili. Le indicazioni",
    "relative alle  operazioni  chirurgiche hanno  una tolleranza di 6",
    "ore.",
};

}  // namespace zephon
