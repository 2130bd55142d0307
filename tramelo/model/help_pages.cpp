/*
 * Holds the program's help pages in one constant table and offers three ways into it: by page
 * enumerator, by exact title, and as the finished text the help window shows. kPages is indexed by
 * the integer value of THelpPage, so the table's row order must match the enum's order.
 * HelpPageInfo reads a row directly, and HelpPageByTitle scans the rows and turns the matching
 * position back into an enumerator. HelpPageText builds on HelpPageInfo. The table has internal
 * linkage and never changes, so other files reach it only through these functions, and the calls
 * can be made in any order.
 */
#include "model/help_pages.h"

namespace tramelo {

namespace {

// Holds one row per THelpPage enumerator, in the enum's order: row 0 is MainWindow and row 17 is
// Author, the only row with a null MenuCaption and with Centred set. Because the size is given as
// kHelpPageCount, the compiler rejects a 19th row. A missing row, however, would be zero-filled
// with null Title and Body pointers, which the functions below cannot handle. Bodies are raw
// string literals, so source line breaks become '\n', quotes need no escaping, and an empty source
// line is the empty line that separates paragraphs. The figures inside the texts are plain prose
// and nothing here ties them to constants such as kMaxVertices.
const THelpPageInfo kPages[kHelpPageCount] =
    {
        {"Hlavní okno programu", "&Hlavní okno", false,
         R"(Hlavní okno drží pohromadě celý program. Uvnitř něj leží editační okno, ve kterém kreslíte základní objekt a rozmisťujete jeho transformované kopie, a výstupní okno, ve kterém se vykresluje výsledný IFS fraktál. Nad nimi plují dvě malá okna s tlačítky: "Editační příkazy" pro úpravy objektů a "Pohled" pro posun a zvětšení výsledného fraktálu.

Hlavní nabídka:
Soubor - nový dokument, otevření, uložení a zavření dokumentu, export a import dat, uložení obrázku editačního nebo výstupního okna do souboru BMP, informace o programu a konec.
Editace - nový základní objekt, mazání objektů, výstupní transformace, pravděpodobnosti a kontrola transformací.
Zobrazit - zvětšení a zmenšení, volby posunu, osy, pravítko, mřížka, čísla bodů a transformací, náhled výsledného IFS, výpis vrcholů a transformací.
Transformace - všechny editační operace, také ve variantě "a kopie", mazání a barva objektu.
IFS - volby výpočtu, kontrola IFS, způsob výpočtu pravděpodobností, posun, změna velikosti a překreslení fraktálu.
Výstupní transformace - volba nelineární transformace výsledného obrázku.
Okna - uspořádání oken a zobrazení nebo skrytí obou palet a obou oken.
Nápověda - tyto stránky, dokumentace, informace o programu a o systému.

Tlačítka pod nabídkou (zleva): nový dokument (Ctrl+F3), otevření (F3), uložení (F2), zavření dokumentu (F4), export (Shift+F2), import (Shift+F3), smazání všech transformací (Shift+Delete), smazání všech transformací i základního objektu (Ctrl+Delete), výpočet pravděpodobností (F6), kontrola transformací (F7), matice vrcholů (F11), matice transformací (F12), pomoc (F1), systémové informace a konec programu. Když na tlačítko najedete myší, zobrazí se krátký popis a ve stavovém řádku dole i jeho klávesa.

Čtyři zaškrtávací políčka vpravo ("Menu pro editaci", "Menu pro zobrazení", "Editační okno", "Výstupní okno") zobrazují nebo skrývají obě palety a obě okna; stejně fungují položky nabídky Okna. Skryté editační nebo výstupní okno se jen minimalizuje a o nic nepřijdete.

Dokument (soubor .trm) obsahuje základní objekt, transformace a jejich barvy. Pravděpodobnosti a nastavení výpočtu se neukládají, program je při každém výpočtu určí znovu. Příkazy Zavřít, Uložit a konec a Zavřít a konec dokument vždy uloží.

Program ukončíte příkazem Soubor > Konec (Ctrl+F4) nebo tlačítkem konce programu; program se nejprve zeptá. Zavřením hlavního okna (například Alt+F4) skončí ihned a bez uložení.)"},

        {"Editační okno", "&Editační okno", false,
         R"(V editačním okně se tvoří IFS: nakreslíte základní objekt (mnohoúhelník) a vytvoříte jeho kopie, které posouváte, otáčíte, zvětšujete, zrcadlíte a zkosujete. Každá kopie (objekt, entita) nese jednu afinní transformaci a všechny dohromady určují výsledný fraktál.

Obrázek má 2048 x 1536 bodů, jeden bod je jedna jednotka souřadnic a počátek [0,0] leží uprostřed; osa y směřuje dolů. Okno ukazuje jen jeho část, po obrázku se pohybujte posuvníky. Při spuštění programu a po novém, otevřeném nebo importovaném dokumentu je počátek uprostřed okna. Políčka nahoře ukazují počet objektů, počet vrcholů základního objektu a souřadnice X a Y ukazatele myši.

Základní objekt nakreslíte tlačítkem "Vytvoření nového hlavního objektu", klávesou Insert nebo položkou Transformace > Vytvoření základního objektu. Levým tlačítkem myši přidáváte vrcholy (nejvýše 200), pravým tlačítkem kreslení ukončíte; mnohoúhelník se uzavře sám. Objekt by měl mít alespoň tři vrcholy. Pokud už základní objekt existuje, program se zeptá, zda ho smazat; transformace přitom zůstanou a platí pro nový objekt.

Editační příkazy spustíte tlačítky palety "Editační příkazy", položkami nabídky Transformace nebo klávesami Ctrl+písmeno (viz stránku "Editační menu"). Titulek okna vždy říká, co znamená příští kliknutí. Rozpracovanou operaci zrušíte klávesou Esc (gumová čára a náhled zmizí a okno se vrátí do stavu "neprovádí se žádná operace"), nebo zvolíte jinou. Už nakreslené vrcholy základního objektu přitom zůstanou.

Barvy v okně: základní objekt je červený, zmenšené kopie (kontrakce) modré, kopie se stejnou plochou (identity, například posunutí, otočení nebo zrcadlení) fialové a zvětšené kopie (extrakce) tmavě červené. Barva, kterou objektu přidělíte, se uplatní až ve výstupním okně.

Tlačítka nad obrázkem (zleva): bodová mřížka, souřadné osy, čísla bodů, čísla transformací, krok mřížky, náhled výsledného fraktálu, nový základní objekt, překreslení okna, povolení nebo zákaz automatického překreslování a tato nápověda. Každé zobrazovací tlačítko se nejprve zeptá, zda prvek zobrazit. Mřížka slouží jen pro orientaci, kliknutí se k ní nepřichytávají. Pravítko zapnete v nabídce Zobrazit.

Když je automatické překreslování zakázáno, okno se po změně nastavení nepřekreslí; použijte tlačítko překreslení.)"},

        {"Výstupní okno", "&Výstupní okno", false,
         R"(Výstupní okno kreslí výsledný IFS fraktál metodou náhodné iterace: jeden bod se opakovaně zobrazí náhodně zvolenou transformací a jeho polohy se vykreslují. Transformace se volí podle svých pravděpodobností, které program před každým kreslením přepočítá zvolenou metodou (viz "Editace pravděpodobností"). Prvních několik poloh (startovní iterace) se nekreslí, aby se bod nejprve dostal k atraktoru.

Tlačítka: uložení obrázku do souboru BMP (uloží se celý obrázek 2048 x 1536 bodů, ne jen viditelná část), překreslení a tato nápověda. Přepínač "Překreslovat" určuje, zda se okno překreslí samo po každé změně (ANO), nebo jen na požádání (NE). Překreslit lze vždy také mezerníkem.

Tlačítka "Počet iterací" a "Startovních iterací" ukazují aktuální počty a otevírají volby pro výpočet, kde lze nastavit i barvy, posun, zvětšení a přesnost výpočtu. Čím více iterací, tím hustší obrázek.

Posun a zvětšení: paleta "Pohled" nebo klávesy 1 až 4 a 6 až 9 (posun ve směru šipek numerické klávesnice), čárka (zvětšit), tečka (zmenšit), 5 a lomítko (výchozí měřítko).

Barvy: jen černá, náhodné barvy (barva se mění s každým bodem) nebo barvy jednotlivých transformací, které nastavíte v editačním okně nebo v tabulce pravděpodobností.

Výstupní transformace (nabídka Výstupní transformace) obrázek nelineárně zdeformují, IFS samotný přitom zůstane beze změny.

Pokud bod při výpočtu opustí rozsah -2000 až 2000 (typicky když některá transformace zvětšuje), kreslení skončí a se zapnutými aritmetickými kontrolami se zobrazí "Chyba při generování fraktálu!". Opravte zvětšující transformace podle kontroly transformací (F7).)"},

        {"Editační menu", "E&ditační příkazy", false,
         R"(Paleta "Editační příkazy" spouští operace s objekty v editačním okně. Každá operace probíhá stejně:

1. Zvolte operaci tlačítkem palety, položkou nabídky Transformace nebo klávesou.
2. Klikněte levým tlačítkem myši blízko některého vrcholu objektu, který chcete upravit (nejvýše 8 bodů od vrcholu). Leží-li tam vrcholy více objektů, vybere se objekt s vyšším číslem.
3. Klikněte první bod: střed otáčení, zvětšení nebo zrcadlení, u přesunu a kopie výchozí bod posunutí.
4. Pohybujte myší; zelený obrys ukazuje výsledek. Druhým kliknutím operaci dokončíte.

Klávesou Esc rozpracovanou operaci kdykoli zrušíte; objekty zůstanou, jak byly. Tuto stránku otevře i klávesa Ctrl+H.

Zrušení objektu a změna barvy se provedou hned po výběru objektu, bez dalších kliknutí.

Operace a jejich klávesy:
Přesun (Ctrl+M) - posune objekt o vektor mezi prvním a druhým bodem.
Kopie (Ctrl+K) - vytvoří nový objekt posunutý o vektor mezi oběma body.
Změna měřítka (Ctrl+S) - vzdálenost ukazatele od prvního bodu udává faktor; 100 bodů znamená beze změny, menší vzdálenost objekt zmenší.
Změna měřítka v ose x (Ctrl+X) a v ose y (Ctrl+Y) - totéž jen v jednom směru; ukazatel vlevo (u osy y pod) prvním bodem objekt navíc převrátí.
Zrcadlení podle středu (Ctrl+Q), podle osy y (Ctrl+W) a podle osy x (Ctrl+E) - objekt se převrátí kolem prvního bodu a přesune se tam, kam kliknete podruhé.
Rotace (Ctrl+R) - úhel je směr od prvního bodu k ukazateli; vpravo znamená bez otočení, pod prvním bodem otočení o 90 stupňů po směru hodinových ručiček.
Horizontální (Ctrl+Z) a vertikální (Ctrl+N) zkosení - posun ukazatele o 100 bodů odpovídá faktoru zkosení 1.
Zrušení entity (Delete) - smaže vybraný objekt; jeho místo zaujme objekt s nejvyšším číslem.
Barva objektu (Ctrl+B) - barva objektu ve výsledném fraktálu.
Nový základní objekt (Insert) - kreslení nového základního objektu, viz stránku "Editační okno".

Se základním objektem (červeným) lze provést jen kopii. Pro ostatní operace si ho nejprve zkopírujte, nebo použijte v nabídce Transformace variantu "a kopie": ta vytvoří kopii a teprve tu upraví. U ostatních objektů varianta "a kopie" upraví vybraný objekt a jeho původní podobu zachová jako nový poslední objekt.

Scéna pojme nejvýše 100 transformací včetně základního objektu; další kopie se již nevytvoří.)"},

        {"Změna pohledu na výsledný IFS fraktál", "&Změna pohledu", false,
         R"(Paleta "Pohled" mění to, jak výstupní okno ukazuje výsledný fraktál. Samotný IFS se tím nemění.

Šipky (devět tlačítek vlevo, rozložených jako numerická klávesnice) posouvají fraktál nahoru, dolů, doleva, doprava i šikmo. Krok posunu (1 až 200 bodů) se nastavuje ve volbách pro výpočet v části "Krok při posunu". Posun je omezen na -1000 až 1000 bodů v každém směru. Klávesy: 7, 8, 9, 4, 6, 1, 2, 3.

Prostřední tlačítko se zaměřovačem fraktál vycentruje (vynuluje posun).

Lupy zvětšují (čárka) a zmenšují (tečka) fraktál na dvojnásobek nebo polovinu, v rozsahu 0,01 až 100. Tlačítko pro vynulování měřítka vrátí měřítko 1; stejně působí klávesy lomítko a 5.

Tlačítko R (překreslení) požádá výstupní okno o nové vykreslení. Tlačítko P (velikost kroku) otevře volby pro výpočet s posunem, zvětšením a krokem posunu. Tlačítko s otazníkem (klávesa 0) otevře tuto stránku.

Po každé změně i po tlačítku R se výstupní okno samo překreslí jen tehdy, když má přepínač "Překreslovat" nastaven na ANO. Jinak se nový pohled projeví při příštím překreslení: mezerník (IFS > Překreslení IFS) nebo tlačítko překreslení ve výstupním okně fraktál vykreslí vždy.)"},

        {"Export souboru do jiného datového formátu", "E&xport dat", false,
         R"(Export zapíše aktuální IFS do souboru pro jiný program. Nejprve musí být nakreslen základní objekt a alespoň jedna transformace a některá transformace musí mít kladnou pravděpodobnost; jinak program otevře tabulku pravděpodobností, kde je nastavíte. Exportují se pravděpodobnosti tak, jak jsou právě vypočteny.

V dialogu zvolte typ souboru, volby a stiskněte OK; program se pak zeptá na jméno souboru. Chybí-li ve jméně přípona formátu, doplní se.

Formáty:
POV-Ray se sférami (.pov) - scéna pro paprskový renderer; každý vygenerovaný bod fraktálu je malá koule.
POV-Ray s blobem (.pov) - body jsou složky jednoho blobu, který je spojí v hladký útvar.
Vivid se sférami (.v) - totéž jako koule pro renderer Vivid.
RAW (.raw) - souřadnice vygenerovaných bodů, dvojice čísel na řádek.
ASCII (.txt) - vrcholy v části [body] a transformace v části [transformace], ve sloupcích.
AutoLISP (.lsp) - seznamy body a transformace pro programy v AutoLISPu.
Pascal (.pas) - konstantní pole body a transformace.
C (.c) - pole int body[][2] a float transformace[][7].
LaTeX (.tex) - tabulky vrcholů a transformací.
FractInt (.ifs) - pojmenovaná položka v souboru programu FractInt (viz zvláštní stránku).
HTML (.htm) - webová stránka s tabulkami vrcholů a transformací.

Počty iterací platí pro formáty s body (RAW, POV-Ray, Vivid): nejprve proběhnou startovní iterace (2 až 200), které se nezapisují, potom se zapíše zvolený počet bodů (50 až 5000).

Volby výstupu určují, zda se zapíší souřadnice základního objektu a hodnoty transformací, a u transformací matice A (a11, a12, a21, a22), translace B (tx, ty), barva a pravděpodobnost. Vždy zůstane zaškrtnuta aspoň jedna z prvních dvou a aspoň jedna ze čtyř dalších voleb. Všechny volby respektují ASCII, AutoLISP a HTML; Pascal, C a LaTeX zapisují u transformací vždy všech sedm čísel (matice, translace, pravděpodobnost).)"},

        {"Export dat do formátu programu FractInt", "Export do &FractIntu", false,
         R"(Jeden soubor .ifs programu FractInt může obsahovat více fraktálů; každý má své jméno a za ním ve složených závorkách jeden řádek sedmi čísel na transformaci (a, b, c, d, e, f a pravděpodobnost).

Po výběru souboru program vypíše jména fraktálů, které v souboru už jsou. Kliknutím na jméno ho převezmete, nebo napište jméno nové. Použije se text v políčku ve chvíli stisku OK.

Má-li soubor už fraktál stejného jména, starý se odstraní a nový se připíše na konec souboru. Ostatní obsah souboru, komentáře i jiné fraktály, zůstane beze změny. Neexistující soubor se vytvoří.

Formát FractInt nezná základní objekt ani barvy: souřadnice vrcholů a barvy transformací se do souboru nezapíší a při zpětném importu je nelze obnovit. Zapisují se jen transformace (bez vlastní transformace základního objektu) a jejich pravděpodobnosti.

Jména volte z písmen bez diakritiky a číslic, bez mezer: při čtení souboru se mezery a ostatní znaky ze jména vypouštějí.)"},

        {"Import dat z formátu programu FractInt", "I&mport dat", false,
         R"(Import vytvoří novou scénu z jednoho fraktálu uloženého v souboru .ifs programu FractInt. Dosavadní scéna se přitom smaže, proto se program nejprve zeptá.

Po výběru souboru se zobrazí jména všech fraktálů v něm. Vyberte jméno v seznamu; dokud žádné nevyberete, tlačítko OK nelze stisknout.

Soubor FractIntu obsahuje jen transformace, ne tvar, na který se použijí. Zvolte proto základní objekt: trojúhelník, čtverec nebo šestiúhelník o straně 100 bodů, obdélník 100x20 nebo 20x100, nebo pravoúhlý trojúhelník 30:40:50. Na výsledný fraktál tvar nemá vliv, jen na to, jak vypadají objekty v editačním okně a na pravděpodobnosti vypočtené z ploch.

Volba "Nastavit uživatelskou pravděpodobnost" určuje, zda se pravděpodobnosti ze souboru uloží i jako uživatelem zadané pravděpodobnosti (Ano), nebo zda se vynulují (Ne). S uživatelskými pravděpodobnostmi pak fraktál vykreslíte přesně podle souboru, když v tabulce pravděpodobností zvolíte "Uživatelem zadaná pravděpodobnost".

Každá transformace se stane jedním objektem, objekty jsou černé. Načte se nejvýše 49 transformací; je-li jich v souboru víc, zůstane prvních 48 a jako 49. se uloží poslední transformace ze souboru. Importovaná scéna zatím nemá jméno dokumentu, takže první příkaz Uložit se zeptá na jméno souboru stejně jako "Uložit jako"; soubor FractIntu tím nikdy nepřepíšete.)"},

        {"Editace pravděpodobností", "Výpoče&t pravděpodobností", false,
         R"(Pravděpodobnost transformace říká, jak často ji náhodná iterace zvolí. Transformace, které zmenšují jen málo, pokrývají větší část fraktálu a potřebují vyšší pravděpodobnost, jinak bude obrázek nerovnoměrně hustý.

Tabulka ukazuje pro každou transformaci její obsah, hodnotu kontrakce (absolutní hodnotu determinantu), vypočtenou a zadanou pravděpodobnost a jejich absolutní a relativní rozdíl.

Způsob výpočtu zvolíte v přepínači vlevo dole: podle hodnoty kontrakce, poměru obsahů, poměru opsaných obdélníků, poměru opsaných kružnic, poměru délek transformovaných úseček, uživatelem zadané pravděpodobnosti nebo rovnoměrně. Zvolený způsob platí i pro kreslení a export.

Vypočtené hodnoty se vždy normují, aby jejich součet byl 1. Transformace, které nezmenšují (identity a extrakce), dostanou 0 a nikdy se nezvolí; zmenšující transformace s nulovou vahou dostanou malý podíl, aby se neztratily. Výjimkou je uživatelem zadaná pravděpodobnost, ta se použije pro každou transformaci.

Prostřední část dole patří jedné vybrané transformaci: její číslo, vypočtená a zadaná pravděpodobnost, barva a posuvník. Transformaci vyberete tlačítky "Předchozí" a "Následující" pod posuvníkem nebo kliknutím do tabulky. Posuvníkem nastavíte zadanou pravděpodobnost v setinách (0 až 1). Tlačítko "Barva" ve sloupci tlačítek vpravo změní barvu transformace pro kreslení barvami transformací.

Po změně posuvníků tabulka zůstane beze změny, dokud nestisknete "Přepočet" (vpravo pod tlačítkem "Barva"); ten pravděpodobnosti znovu vypočte, znormuje a obnoví tabulku.

Dva řádky záhlaví tabulky a sloupec s čísly transformací zůstávají při posouvání na místě.)"},

        {"Kontrola množiny transformací", "Kontrol&a transformací", false,
         R"(Kontrola řekne, zda zadané transformace tvoří IFS, tedy zda všechny zmenšují (jsou kontrakce). Jen potom má množina atraktor a výsledný fraktál se dá nakreslit.

Levá polovina okna je tabulka všech transformací: matice A (a11 až a22), translace B (tx, ty), typ (kontrakce, identita nebo extrakce), plocha obrazu základního objektu a pravděpodobnost vypočtená a normovaná. První řádek patří základnímu objektu.

Pravá polovina shrnuje celou množinu: počty transformací, kontrakcí, extrakcí a symetrií (identit), stav množiny s doporučením, plochu základního objektu a součet, nejmenší, největší a průměrnou plochu transformací, pokrytí základního objektu v procentech a nejmenší a největší kontrakci a extrakci s číslem transformace. Neexistuje-li taková transformace, zobrazí se "není".

Je-li některá transformace extrakcí, množina není IFS: takové objekty zmenšete nebo smažte. Více než jedna identita (základní objekt je jedna z nich) výpočet zpomalí. Pokrytí kolem 100 % obvykle dává souvislý fraktál, menší pokrytí fraktál s mezerami.

Způsoby výpočtu pravděpodobnosti:
hodnoty kontrakce - podle absolutní hodnoty determinantu, tedy podle toho, kolikrát transformace zmenší plochu;
poměru obsahů - plocha obrazu základního objektu dělená plochou základního objektu;
poměru opsaných obdélníků - totéž pro obdélníky opsané objektům;
poměru opsaných kružnic - poměr poloměrů kružnic opsaných kolem středu objektu a jeho obrazu;
poměru transformovaných úseček - délka obrazu úhlopříčné jednotkové úsečky;
uniformího rozdělení - všechny kontrakce stejně.
Uživatelem zadanou pravděpodobnost zvolíte v tabulce pravděpodobností. Zvolený způsob se použije i při kreslení a exportu.)"},

        {"Seznam transformací základního objektu", "Výpis tran&sformací", false,
         R"(Seznam ukazuje všechny transformace scény ve sloupcích: pořadí, a11, a12, a21, a22, tx, ty, pravděpodobnost a barva. Bod (x, y) se zobrazí na (a11*x + a12*y + tx, a21*x + a22*y + ty).

První řádek patří základnímu objektu samotnému; jeho transformace je identita a pravděpodobnost 0. Další řádky jsou objekty v pořadí, v jakém vznikly.

Pravděpodobnosti se před zobrazením přepočtou zvoleným způsobem a znormují. Barva je zapsána jako číslo 0xBBGGRR v desítkové soustavě (0 je černá).

Nahoře je souhrn: celkový počet transformací, počet kontrakcí (zmenšujících), extrakcí (zvětšujících) a identit a stav množiny. Podrobnější rozbor nabízí kontrola transformací (F7).

Tabulka má místo pro 99 transformací; při plné scéně se poslední, stá, nezobrazí, v souhrnu se však počítá.

Hodnoty nelze v seznamu měnit; transformace upravujte myší v editačním okně.)"},

        {"Seznam vrcholů základního objektu", "Výpis souřadnic hlavního objekt&u", false,
         R"(Seznam ukazuje vrcholy základního objektu ve třech sloupcích: pořadí, souřadnice X a souřadnice Y. Souřadnice jsou body editačního okna, počátek je uprostřed obrázku a osa y směřuje dolů.

Vpravo je počet vrcholů, střed objektu (průměr souřadnic všech vrcholů, ne těžiště plochy) a nejmenší a největší souřadnice X a Y.

Hodnoty zde nelze měnit. Chcete-li objekt změnit, nakreslete nový v editačním okně; transformace přitom zůstanou zachovány.

Tabulka zobrazí prvních 99 vrcholů; počet, střed a extrémy počítají se všemi.)"},

        {"Nastavení kroku mřížky", "Změna kroku mřížk&y", false,
         R"(Krok mřížky je vzdálenost sousedních bodů bodové mřížky v editačním okně, v bodech obrazovky.

Povolené hodnoty jsou 3 až 50 bodů; doporučujeme 10 až 20, při menším kroku je mřížka příliš hustá. Hodnotu zadejte přímo nebo šipkami; tlačítka -10 a +10 ji změní o deset.

Nová rozteč platí po zavření dialogu. Mřížku zapnete tlačítkem mřížky v editačním okně nebo položkou Zobrazit > Mřížka. Mřížka slouží jen pro orientaci, kliknutí se k ní nepřichytávají.)"},

        {"Volby pro generování výsledného IFS fraktálu", "V&olby pro výpočet", false,
         R"(Tyto volby řídí kreslení ve výstupním okně. Změny posuvníků platí okamžitě.

Počet iterací (100 až 10000): kolik bodů se spočítá. Více iterací dává hustší a přesnější obrázek.

Počet startovních iterací (10 až 1000): kolik prvních bodů se nevykreslí, než se bod přiblíží k atraktoru.

Horizontální a vertikální posun (-1000 až 1000) a zvětšení (0,01 až 100): umístění a měřítko fraktálu ve výstupním okně. Tlačítka Vynulovat a Počáteční nastavení vrátí výchozí hodnoty.

Barvy výsledného IFS: jen černá, náhodné barvy, nebo barvy jednotlivých transformací.

Aritmetické kontroly: když bod opustí rozsah -2000 až 2000, kreslení skončí; při volbě Ano s hlášením, při volbě Ne tiše. Volba "Pouze pro výstupní transformace" ohlásí chybu jen tehdy, když bod až po výstupní transformaci, posunu a zvětšení padne mimo rozsah -2000 až 2000.

Aritmetika (Float, Double, Extended): přesnost výpočtu bodu. Vyšší přesnost obrázek zpravidla nezmění, je však pomalejší.

Krok při posunu (1 až 200 bodů): o kolik posunou fraktál šipky palety Pohled a klávesy numerické části.

Volby se neukládají do dokumentu; při dalším spuštění programu platí výchozí hodnoty.)"},

        {"Editace výstupních transformací", "Výstupní transformace &1", false,
         R"(Výstupní transformace nelineárně zdeformuje výsledný obrázek: fraktál zúží, ohne, zkroutí nebo převrátí. Použije se na každý vykreslený bod; IFS samotný i náhodná iterace zůstanou beze změny.

Dialog má čtyři části:
Typ transformace - magnet, lineární, sinusové a kvadratické zúžení, ohyb, zkrut, kolmý a spirální zkrut, kruhová inverze, černá díra a inverzní černá díra, inverzní Juliova množina, mocniny z->z^2 až z->z^6 a univerzální transformace.
Povolit transformace - Ano transformaci zapne, Ne vykreslí fraktál bez ní.
Směr transformace - horizontální nebo vertikální; uplatní se u zúžení, ohybu a zkrutu.
Vztažný bod a koeficienty - souřadnice X a Y vztažného bodu (-1000 až 1000), ke kterému se body přitahují nebo kolem kterého se deformují, a faktory K1 a K2 (0,025 až 5), které určují sílu deformace. Tlačítka "Počáteční nastavení" vrátí výchozí hodnoty (vztažný bod 0, 0 a faktory 2,5).

Transformaci můžete zvolit i přímo v nabídce Výstupní transformace; položka "Žádná transformace" ji vypne. Jak transformace působí, ukáže kontrolní obrázek na třetí záložce.

Transformace, které dělí nebo umocňují (inverze, černé díry, mocniny), mohou body vyslat daleko mimo okno; pak pomůže zmenšit obrázek nebo změnit koeficienty.)"},

        {"Tento dialog slouží k editaci parametrů univerzální transformace", "Výstupní transformace &2", false,
         R"(Univerzální transformace posune každý bod o hodnoty dvou funkcí, které si sestavíte: X' = x + 20*DX a Y' = y + 20*DY.

Posun v ose X (DX) se skládá z prvních funkcí f1(x) = c1x * g1x(a1 * x) a f1(y) = c1y * g1y(b1 * y), posun v ose Y (DY) z druhých funkcí f2(x) = c2x * g2x(a2 * x) a f2(y) = c2y * g2y(b2 * y). Funkce g je identita, sin, cos, sqrt (odmocnina z absolutní hodnoty) nebo sqr (druhá mocnina). Násobitele a1, a2 (první a druhý násobitel pro X) a b1, b2 (pro Y) násobí souřadnici před funkcí a leží v rozsahu -0,25 až 0,25; násobitele před funkcí c násobí její výsledek a leží v rozsahu -2,5 až 2,5.

Tvar funkce pro X a pro Y určuje, jak se dílčí funkce spojí: f(x), f(y), součet f(x)+f(y), součin f(x)*f(y), nebo funkce součtu f(x+y) či součinu f(x*y) obou souřadnic.

Výsledný vzorec se průběžně zobrazuje dole. Tlačítka vedle posuvníků vrátí násobitel na nulu. Při všech násobitelích nulových transformace nic nemění.

Transformaci zapnete na první záložce volbou typu "Univerzální transformace" a povolením transformací.)"},

        {"Tento dialog slouží pro vykreslení kontrolního obrázku.", "Výstupní transformace &3", false,
         R"(Kontrolní obrázek ukazuje, jak zvolená výstupní transformace zdeformuje rovinu. Pravidelná mřížka bodů v rozsahu -1024 až 1024 v obou osách se transformuje a vykreslí v osminovém měřítku.

Rozteč bodů v ose X a v ose Y určuje hustotu mřížky (nejmenší rozteč jsou 4 body, proto volby 1 a 2 pixely dávají stejný obrázek).

Barvy kvadrantů odliší, odkud body pocházejí: I. kvadrant vlevo nahoře, II. vlevo dole, III. vpravo nahoře a IV. vpravo dole (osa y směřuje dolů). Každému lze přidělit černou, červenou, zelenou nebo modrou barvu.

Tlačítko "Přepočet obrázku" obrázek nakreslí znovu s aktuálním nastavením. Obrázek se kreslí vždy, i když je výstupní transformace vypnutá.)"},

        {"Tramelo", nullptr, true,
         R"(Editor fraktálů systémů iterovaných funkcí (IFS)

verze 2.0

Program pracuje v systému Linux s grafickým prostředím X11 nebo Wayland a lze jej přeložit i pro další systémy, pro které existuje překladač jazyka C++ a použitá knihovna oken.

Tramelo vznikl jako studijní pomůcka pro výuku fraktální geometrie: ukazuje, jak z několika afinních zobrazení roste složitý útvar, a dovoluje si to vyzkoušet myší.

Připomínky a náměty k programu uvítáme.)"},
};

}  // namespace

// Reads the row at the enumerator's integer value with no range check, so `page` must be one of
// the 18 named enumerators; a value cast from an out-of-range integer would read past kPages. The
// returned reference points into static storage and stays valid for the whole run. Example:
// THelpPage::GridStep is 12, which gives the row titled "Nastavení kroku mřížky".
const THelpPageInfo& HelpPageInfo(THelpPage page) { return kPages[static_cast<int>(page)]; }

// Searches every row in turn and returns the first whose Title equals `title` byte for byte. All
// titles are distinct, so at most one row can match. The comparison is case-sensitive, works on
// the bytes as stored and trims nothing, so "Editační okno" yields EditWindow while "editační
// okno" or a trailing space yields nullopt. The CheckPicture title ends with a full stop, which a
// caller must include.
std::optional<THelpPage> HelpPageByTitle(std::string_view title)
{
    // The row index equals the enumerator's value, which is why casting i back to THelpPage is
    // valid: a match at i = 1 gives THelpPage::EditWindow. The comparison builds a string_view
    // from each Title, so every Title must be non-null.
    for (int i = 0; i < kHelpPageCount; ++i)
        if (title == kPages[i].Title) return static_cast<THelpPage>(i);
    // Also returned for an empty `title`, since no row has an empty title, and for any text that
    // is not a title, such as a menu caption like "&Editační okno".
    return std::nullopt;
}

// Composes the display text through HelpPageInfo, so it has the same precondition on `page`.
// Neither Centred nor MenuCaption is used here; a caller that lays out the author page differently
// has to read Centred from HelpPageInfo itself.
std::string HelpPageText(THelpPage page)
{
    // Binds a reference into kPages, so the row itself is not copied; only the concatenation below
    // allocates.
    const THelpPageInfo& info = HelpPageInfo(page);
    // Starting from std::string("\n") turns every + below into a string append; adding two const
    // char* would not compile. For GridStep the result begins "\nNastavení kroku mřížky\n\nKrok
    // mřížky je vzdálenost". The body is appended unchanged, so its own paragraph breaks remain
    // the empty lines the help window shows, and no newline is added at the end.
    return std::string("\n") + info.Title + "\n\n" + info.Body;
}

}  // namespace tramelo
