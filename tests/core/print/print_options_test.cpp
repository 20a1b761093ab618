/*
 * Tests for PrintOptionsPresenter, which checks the print window's choices and answers through a
 * PrintOptionsHost. RecordingHost stands in for the window: it records each message, answers
 * questions with `yes`, returns `pdfAnswer` from the file prompt and counts focus and close
 * requests. Each test drives the presenter with Activated, PrintClicked or Cancelled, then reads
 * Choice(). Choice().confirmed is set only when printing may go ahead.
 */
#include <gtest/gtest.h>

#include "core/print/print_options.h"

using namespace brindale;
using print::PrintOptionsPresenter;

namespace {

class RecordingHost final : public print::PrintOptionsHost {
 public:
  bool Ask(const UserMessage& message) override {
    asked.push_back(message);
    return yes;
  }
  // An empty answer acts as a cancelled file prompt.
  std::optional<QString> AskPdfFile(const QString& suggested) override {
    suggestedPdf = suggested;
    return pdfAnswer;
  }
  void FocusCopies() override { ++copiesFocused; }
  void CloseSoon() override { ++closed; }

  std::vector<UserMessage> asked;
  bool yes = true;
  std::optional<QString> pdfAnswer;
  QString suggestedPdf;
  int copiesFocused = 0;
  int closed = 0;
};

// The PDF-file entry is appended after the system printers.
const QStringList kPrinters = print::OfferedPrinters({"Office", "Lobby"});

TEST(PrintOptions, OffersTheSystemPrintersThenThePdfFileAndThreeQualities) {
  EXPECT_EQ(kPrinters, QStringList({"Office", "Lobby", "Print to PDF file"}));
  ASSERT_EQ(print::QualityEntries().size(), 3u);
  EXPECT_EQ(print::QualityEntries()[0].caption, "Draft (Low)");
  // Quality codes are negative, and a code maps to a print resolution, as with -4 giving 600
  // below.
  EXPECT_EQ(print::QualityEntries()[0].code, -1);
  EXPECT_EQ(print::QualityEntries()[print::kNormalQualityIndex].caption, "Normal");
  EXPECT_EQ(print::QualityEntries()[2].caption, "Presentation (High)");
  EXPECT_EQ(print::QualityEntries()[2].code, -4);
  EXPECT_EQ(print::ResolutionForQuality(-4), 600);
}

TEST(PrintOptions, PrintChoosesPrinterQualityAndCopiesAndCloses) {
  RecordingHost host;
  PrintOptionsPresenter options(host, kPrinters, "March 2004 Month View.pdf");
  EXPECT_TRUE(options.Activated());
  // The arguments are the printer, the quality index and the copies text. Index 2 gives code -4,
  // and " 3 " is trimmed to 3.
  options.PrintClicked("Lobby", 2, " 3 ");
  EXPECT_TRUE(host.asked.empty());
  EXPECT_TRUE(options.Choice().confirmed);
  EXPECT_EQ(options.Choice().printer, "Lobby");
  EXPECT_EQ(options.Choice().quality, -4);
  EXPECT_EQ(options.Choice().copies, 3);
  EXPECT_FALSE(options.Choice().ToPdfFile());
  EXPECT_EQ(host.closed, 1);
}

TEST(PrintOptions, RefusesCopiesThatAreNotAWholeNumberFromOne) {
  struct Row {
    const char* copies;
    const char* message;
  };
  const QString numeric = "Please enter a numeric value to contiune";
  const QString atLeastOne = "You must print at least 1 copy to continue";
  // 'n' expects the numeric message and '1' the at-least-one message. Empty text, words, decimals
  // and "99999" count as not numeric, while zero and negatives count as too few. Each refusal
  // focuses the copies box once and leaves the window open.
  for (const auto& [copies, message] :
       {Row{"", "n"}, Row{"two", "n"}, Row{"2.5", "n"}, Row{"99999", "n"}, Row{"0", "1"}, Row{"-4", "1"}}) {
    RecordingHost host;
    PrintOptionsPresenter options(host, kPrinters, "x.pdf");
    options.PrintClicked("Office", 1, copies);
    ASSERT_EQ(host.asked.size(), 1u) << copies;
    EXPECT_EQ(host.asked[0].text, *message == 'n' ? numeric : atLeastOne) << copies;
    EXPECT_EQ(host.asked[0].title, "Invalid Entry");
    EXPECT_EQ(host.asked[0].icon, UserMessage::Icon::Critical);
    EXPECT_FALSE(options.Choice().confirmed) << copies;
    EXPECT_EQ(host.closed, 0);
    EXPECT_EQ(host.copiesFocused, 1);
  }
}

TEST(PrintOptions, ElevenCopiesAreConfirmedTenAreNot) {
  RecordingHost ten;
  PrintOptionsPresenter tenCopies(ten, kPrinters, "x.pdf");
  // Ten copies go through without a question, while eleven need a yes.
  tenCopies.PrintClicked("Office", 1, "10");
  EXPECT_TRUE(ten.asked.empty());
  EXPECT_EQ(tenCopies.Choice().copies, 10);

  RecordingHost no;
  no.yes = false;
  PrintOptionsPresenter refused(no, kPrinters, "x.pdf");
  // A "no" leaves the choice unconfirmed and sends focus back to the copies box.
  refused.PrintClicked("Office", 1, "11");
  ASSERT_EQ(no.asked.size(), 1u);
  EXPECT_EQ(no.asked[0].text, "You have entered 11 copies, is this correct?");
  EXPECT_EQ(no.asked[0].title, "Confirm Print Options");
  EXPECT_EQ(no.asked[0].buttons, UserMessage::Buttons::YesNo);
  EXPECT_FALSE(refused.Choice().confirmed);
  EXPECT_EQ(no.closed, 0);
  EXPECT_EQ(no.copiesFocused, 1);

  RecordingHost yes;
  PrintOptionsPresenter confirmed(yes, kPrinters, "x.pdf");
  confirmed.PrintClicked("Office", 1, "11");
  EXPECT_TRUE(confirmed.Choice().confirmed);
  EXPECT_EQ(confirmed.Choice().copies, 11);
}

TEST(PrintOptions, ThePdfFileIsAskedForAndCancellingItKeepsTheWindowOpen) {
  RecordingHost host;
  PrintOptionsPresenter options(host, kPrinters, "March 2004 Month View.pdf");
  // The suggested file name from the constructor is offered. With no answer the choice stays
  // unconfirmed and the window stays open.
  options.PrintClicked(print::kPdfFileEntry, 0, "1");
  EXPECT_EQ(host.suggestedPdf, "March 2004 Month View.pdf");
  EXPECT_FALSE(options.Choice().confirmed);
  EXPECT_EQ(host.closed, 0);

  host.pdfAnswer = "/tmp/out/march.pdf";
  // Quality index 0 gives code -1 here, the draft entry.
  options.PrintClicked(print::kPdfFileEntry, 0, "1");
  EXPECT_TRUE(options.Choice().confirmed);
  EXPECT_TRUE(options.Choice().ToPdfFile());
  EXPECT_EQ(options.Choice().pdfFile, "/tmp/out/march.pdf");
  EXPECT_EQ(options.Choice().quality, -1);
  EXPECT_EQ(host.closed, 1);
}

TEST(PrintOptions, CancelAndNoPrinterLeaveNothingToPrint) {
  RecordingHost host;
  PrintOptionsPresenter options(host, kPrinters, "x.pdf");
  // Cancelling closes the window without confirming.
  options.Cancelled();
  EXPECT_FALSE(options.Choice().confirmed);
  EXPECT_EQ(host.closed, 1);

  RecordingHost none;
  // With no printers at all, Activated fails, shows the error and closes at once.
  PrintOptionsPresenter empty(none, {}, "x.pdf");
  EXPECT_FALSE(empty.Activated());
  ASSERT_EQ(none.asked.size(), 1u);
  EXPECT_EQ(none.asked[0].text, "Please install a printer on your system first!");
  EXPECT_EQ(none.asked[0].title, "No Printers Found...");
  EXPECT_EQ(none.asked[0].icon, UserMessage::Icon::Critical);
  EXPECT_FALSE(empty.Choice().confirmed);
  EXPECT_EQ(none.closed, 1);
}

}  // namespace
