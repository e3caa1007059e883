/*
 * Builds the entries of the "D&rucken" menu from one table of forms, in which each line holds that
 * form's entry for the print menu, the preview menu and the group menu. printForms lists the lines
 * in menu order. formsOf pulls out one column, skipping empty cells and giving captionless cells
 * the line's caption. PrintMenuEntries puts the print column first, then a preview submenu that
 * ends with the printer info page, a group submenu, and the printer setup and print options items.
 * The table is built anew on every call, and every action lambda holds its form and delivery by
 * value.
 */
#include "ui/PrintMenuTable.h"

#include <optional>

#include "commands/certificates/AbgangszeugnisCommands.h"
#include "commands/certificates/AbiturzeugnisCommands.h"
#include "commands/certificates/AbiturzeugnisGroupPrint.h"
#include "commands/print/FhrPrintCommands.h"
#include "commands/print/PrintCommands.h"
#include "commands/print/PrinterCommands.h"
#include "commands/runs/OralExamPlanningCommands.h"
#include "ui/MenuItems.h"

namespace velmora {

using namespace menus;

namespace {

// One line of the forms table: what the form is in each of the three print menus. A cell holds
// an item or a submenu; its own caption, where it has one, replaces the line's; an empty cell
// leaves the form out of that menu.
struct PrintFormLine {
    // The separator line leaves this empty, so formsOf keeps its separator cells without a
    // caption.
    QString caption;                   // empty: a separator in every menu
    std::optional<MenuEntry> print;    // "D&rucken": the current student printed
    std::optional<MenuEntry> preview;  // "Druck&vorschau": the current student previewed
    std::optional<MenuEntry> group;    // "f&ür GRUPPE ...": every active student of the group printed
};

using PrintMenuColumn = std::optional<MenuEntry> PrintFormLine::*;

// The empty caption lets formsOf put in the caption of the line the cell sits in.
MenuEntry run(MenuAction action)
{
    return item({}, std::move(action));
}

MenuEntry submenu(std::vector<MenuEntry> entries)
{
    return menu({}, std::move(entries));
}

// The lambda copies form and delivery, because the entry is invoked long after this call has
// returned.
MenuEntry printCurrent(PrintForm form, PrintDelivery delivery)
{
    return run(
        [form, delivery](MenuContext& c) { PrintCurrentStudent(c.session(), c.ui(), form, delivery); });
}

// There is no delivery here, because the group column prints and never previews.
MenuEntry printGroup(PrintForm form)
{
    return run([form](MenuContext& c) { PrintGroup(c.session(), c.ui(), form); });
}

// A form of the print commands in all three menus.
PrintFormLine formLine(const QString& caption, PrintForm form)
{
    return {caption, printCurrent(form, PrintDelivery::Print), printCurrent(form, PrintDelivery::Preview),
            printGroup(form)};
}

// "D&rucken" captions the form differently.
PrintFormLine printedAs(PrintFormLine line, const QString& printCaption)
{
    // This is used only on lines made by formLine, whose print cell is always set, so the optional
    // is dereferenced without a check.
    line.print->caption = printCaption;
    return line;
}

PrintFormLine withoutPreview(PrintFormLine line)
{
    // The form then shows up only in the print menu and the group menu.
    line.preview.reset();
    return line;
}

PrintFormLine planning()
{
    // One PlanningPrint value picks the column, so all three cells go through the same command.
    const auto print = [](PlanningPrint which) {
        return run([which](MenuContext& c) { PrintOralExamPlanning(c.session(), c.ui(), which); });
    };
    return {s("Plan&ung mündliche Prüfungen"), print(PlanningPrint::Print), print(PlanningPrint::Preview),
            print(PlanningPrint::Group)};
}

// The item carries its own caption, so formsOf keeps it. In the families below, pairs 1 to 3 are
// used for the semester pairs and 0 for the best variant.
MenuEntry fhrItem(const QString& caption, FhrPrintFamily family, int pair, PrintDelivery delivery)
{
    const FhrPrintItem fhr{family, pair, delivery};
    return item(caption, [fhr](MenuContext& c) { RunFhrPrintItem(c.session(), c.ui(), fhr); });
}

// "Schul. Teil der &Fachhochschulreife (berechnen)": the three pairs and the best pair.
MenuEntry fhrComputed(PrintDelivery delivery)
{
    const FhrPrintFamily family = FhrPrintFamily::Computed;
    // The submenu is left captionless so that it takes the line's caption. The line has no group
    // cell, so these forms are missing from "f&ür GRUPPE ...".
    return submenu({fhrItem(s("aus &1. und 2. Semester"), family, 1, delivery),
                    fhrItem(s("aus &2. und 3. Semester"), family, 2, delivery),
                    fhrItem(s("aus &3. und 4. Semester"), family, 3, delivery),
                    fhrItem(s("&beste Variante ermitteln"), family, 0, delivery)});
}

// "Schul. Teil der Fachhochschulreife (gesetzt)".
MenuEntry fhrFromCredits(PrintDelivery delivery)
{
    const FhrPrintFamily family = FhrPrintFamily::FromCredits;
    return submenu({fhrItem(s("für &1. und 2. Semester"), family, 1, delivery),
                    fhrItem(s("für &2. und 3. Semester"), family, 2, delivery),
                    fhrItem(s("für &3. und 4. Semester"), family, 3, delivery)});
}

// "&Bescheinigung schul. Teil Fachhochschulreife": the preview says "aus", the print "für".
MenuEntry fhrCertificate(PrintDelivery delivery)
{
    const FhrPrintFamily family = FhrPrintFamily::Certificate;
    const bool print = delivery == PrintDelivery::Print;
    const QString p = print ? s("für") : s("aus");
    // For example, print gives "für &1. und 2. Semester (gesetzt)" and preview gives "aus &1. und
    // 2. Semester (gesetzt)".
    return submenu({fhrItem(p + s(" &1. und 2. Semester (gesetzt)"), family, 1, delivery),
                    fhrItem(p + s(" &2. und 3. Semester (gesetzt)"), family, 2, delivery),
                    fhrItem(p + s(" &3. und 4. Semester (gesetzt)"), family, 3, delivery),
                    fhrItem(print ? s("beste Variante berechnen") : s("&beste Variante berechnen"), family, 0,
                            delivery)});
}

MenuEntry abgangszeugnis(PrintDelivery delivery)
{
    // Any delivery other than Preview prints.
    if (delivery == PrintDelivery::Preview)
        return run([](MenuContext& c) { AbgangszeugnisVorschau(c.session(), c.ui()); });
    return run([](MenuContext& c) { AbgangszeugnisDrucken(c.session(), c.ui()); });
}

MenuEntry abiturzeugnis(PrintDelivery delivery)
{
    // A single command covers both deliveries, because the delivery is passed on to it.
    return run([delivery](MenuContext& c) { AbiturzeugnisDruckVorbereitung(c.session(), c.ui(), delivery); });
}

// The forms in menu order.
std::vector<PrintFormLine> printForms()
{
    constexpr PrintDelivery kPrint = PrintDelivery::Print;
    constexpr PrintDelivery kPreview = PrintDelivery::Preview;
    // The separator line gives one separator in each of the three menus, at the same place.
    return {
        formLine(s("&Leistungsstand"), PrintForm::Leistungsstand),
        {s("Schul. Teil der &Fachhochschulreife (berechnen)"),
         fhrComputed(kPrint),
         fhrComputed(kPreview),
         {}},
        {s("Schul. Teil der Fachhochschulreife (gesetzt)"),
         fhrFromCredits(kPrint),
         fhrFromCredits(kPreview),
         {}},
        printedAs(
            formLine(s("(Schüler-) Wahl der Prüfungsfächer (nach &3. Sem.)"), PrintForm::Pruefungsfaecher),
            s("(Schüler-) Wahl der &Prüfungsfächer (nach &3. Sem.)")),
        formLine(s("Überprüfung &nach 3. Semester"), PrintForm::Ueberpruefung),
        formLine(s("(Schüler-) Anm&eldung zur Prüfung (nach 4. Sem.)"), PrintForm::Anmeldung),
        withoutPreview(formLine(s("&Vorschlag Optimierung Kurswahl"), PrintForm::Vorschlag)),
        formLine(s("&Zulassung zur Prüfung"), PrintForm::Zulassung),
        formLine(s("Zulassung zur &mündlichen Prüfung"), PrintForm::ZulassungMuendlich),
        formLine(s("&Abiturergebnis"), PrintForm::Abiturergebnis),
        planning(),
        {{}, separator(), separator(), separator()},
        {s("&Bescheinigung schul. Teil Fachhochschulreife"),
         fhrCertificate(kPrint),
         fhrCertificate(kPreview),
         {}},
        {s("Ab&gangs-Zeugnis"), abgangszeugnis(kPrint), abgangszeugnis(kPreview), {}},
        {s("Abitur-&Zeugnis"), abiturzeugnis(kPrint), abiturzeugnis(kPreview),
         run([](MenuContext& c) { PrintAbiturzeugnisGroup(c.session(), c.ui()); })},
    };
}

// The entries of one column of the table, in its order.
std::vector<MenuEntry> formsOf(const std::vector<PrintFormLine>& lines, PrintMenuColumn column)
{
    std::vector<MenuEntry> entries;
    for (const PrintFormLine& line : lines) {
        // The pointer to member picks which of the three cells this call reads.
        const std::optional<MenuEntry>& cell = line.*column;
        if (!cell)
            continue;
        MenuEntry entry = *cell;
        // For example, every cell made by formLine(s("&Leistungsstand"), ...) has no caption, so
        // "&Leistungsstand" appears in all three menus.
        if (entry.caption.isEmpty())
            entry.caption = line.caption;
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace

std::vector<MenuEntry> PrintMenuEntries()
{
    const std::vector<PrintFormLine> forms = printForms();
    // The preview list is built first because it is moved into its submenu further down.
    std::vector<MenuEntry> preview = formsOf(forms, &PrintFormLine::preview);
    preview.push_back(separator());
    preview.push_back(item(s("&Info-Seite zu Druck(er)"),
                           [](MenuContext& c) { PreviewPrinterInfoPage(c.session(), c.ui()); }));

    std::vector<MenuEntry> entries = formsOf(forms, &PrintFormLine::print);
    entries.push_back(separator());
    entries.push_back(menu(s("Druck&vorschau"), std::move(preview)));
    entries.push_back(
        menu(s("f&ür GRUPPE ..."), formsOf(forms, &PrintFormLine::group),
             s("druckt für die nachfolgenden Schüler bis Ende oder einem leeren Datensatz ...")));
    entries.push_back(separator());
    entries.push_back(item(s("&Drucker einrichten"), [](MenuContext& c) { SetUpPrinter(c.ui()); }));
    entries.push_back(item(s("Druck-&Optionen"), [](MenuContext& c) { c.showPrintOptions(); }));
    return entries;
}

}  // namespace velmora
