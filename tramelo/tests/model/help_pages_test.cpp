/*
 * Tests the help page table: each page's title, menu caption and centring, the lookup from a title
 * back to its page, and the layout every page text keeps. The page values are taken to run from 0
 * to kHelpPageCount - 1, because the text test reaches each page by casting its index.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/help_pages.h"

using namespace tramelo;

TEST(HelpPages, TitlesAndMenuItems)
{
    struct Case {
        THelpPage page;
        const char* title;
        const char* menu;
    };
    // Lists every page except Author, which is checked on its own below.
    const Case cases[] = {
        {THelpPage::MainWindow, "Hlavní okno programu", "&Hlavní okno"},
        {THelpPage::EditWindow, "Editační okno", "&Editační okno"},
        {THelpPage::OutputWindow, "Výstupní okno", "&Výstupní okno"},
        {THelpPage::EditMenu, "Editační menu", "E&ditační příkazy"},
        {THelpPage::ViewChange, "Změna pohledu na výsledný IFS fraktál", "&Změna pohledu"},
        {THelpPage::Export, "Export souboru do jiného datového formátu", "E&xport dat"},
        {THelpPage::FractIntExport, "Export dat do formátu programu FractInt", "Export do &FractIntu"},
        {THelpPage::Import, "Import dat z formátu programu FractInt", "I&mport dat"},
        {THelpPage::Probabilities, "Editace pravděpodobností", "Výpoče&t pravděpodobností"},
        {THelpPage::Check, "Kontrola množiny transformací", "Kontrol&a transformací"},
        {THelpPage::TransformationListing, "Seznam transformací základního objektu", "Výpis tran&sformací"},
        {THelpPage::VertexListing, "Seznam vrcholů základního objektu", "Výpis souřadnic hlavního objekt&u"},
        {THelpPage::GridStep, "Nastavení kroku mřížky", "Změna kroku mřížk&y"},
        {THelpPage::CalculationOptions, "Volby pro generování výsledného IFS fraktálu", "V&olby pro výpočet"},
        {THelpPage::OutputTransformations, "Editace výstupních transformací", "Výstupní transformace &1"},
        {THelpPage::UniversalTransformation, "Tento dialog slouží k editaci parametrů univerzální transformace",
         "Výstupní transformace &2"},
        {THelpPage::CheckPicture, "Tento dialog slouží pro vykreslení kontrolního obrázku.",
         "Výstupní transformace &3"},
    };
    // Stops compiling when a page joins the enum without a row here, since the rows plus Author
    // must equal kHelpPageCount.
    static_assert(std::size(cases) + 1 == kHelpPageCount);
    for (const Case& c : cases) {
        const THelpPageInfo& info = HelpPageInfo(c.page);
        EXPECT_STREQ(info.Title, c.title);
        ASSERT_NE(info.MenuCaption, nullptr) << c.title;
        EXPECT_STREQ(info.MenuCaption, c.menu);
        EXPECT_FALSE(info.Centred) << c.title;
        // Each title leads back to its own page, so titles must stay unique.
        EXPECT_EQ(HelpPageByTitle(c.title), c.page) << c.title;
    }
    // Lookup needs the whole title exactly, so a trailing space finds nothing.
    EXPECT_EQ(HelpPageByTitle("Editační okno "), std::nullopt);
    // Author alone has no menu entry and is shown centred.
    const THelpPageInfo& author = HelpPageInfo(THelpPage::Author);
    EXPECT_EQ(author.MenuCaption, nullptr);
    EXPECT_TRUE(author.Centred);
}

TEST(HelpPages, ShapeOfEveryText)
{
    std::set<std::string> texts;
    for (int i = 0; i < kHelpPageCount; ++i) {
        const THelpPage page = static_cast<THelpPage>(i);
        const std::string text = HelpPageText(page);
        // Each text opens with a newline, the page's title and an empty line, so that title must
        // match HelpPageInfo.
        const std::string head = std::string("\n") + HelpPageInfo(page).Title + "\n\n";
        ASSERT_EQ(text.substr(0, head.size()), head) << i;
        const std::string body = text.substr(head.size());
        // paragraphs: one empty line between them, none at either end, no stray blanks
        EXPECT_FALSE(body.empty()) << i;
        EXPECT_NE(body.front(), '\n') << i;
        EXPECT_NE(body.back(), '\n') << i;
        EXPECT_EQ(body.find("\n\n\n"), std::string::npos) << i;
        EXPECT_EQ(body.find(" \n"), std::string::npos) << i;
        EXPECT_EQ(body.find('\r'), std::string::npos) << i;
        texts.insert(body);
    }
    EXPECT_EQ(texts.size(), size_t(kHelpPageCount));  // no page copied into another's place

    // The author page must contain both of these phrases.
    const std::string author = HelpPageText(THelpPage::Author);
    EXPECT_NE(author.find("verze 2.0"), std::string::npos);
    EXPECT_NE(author.find("Linux"), std::string::npos);
}
