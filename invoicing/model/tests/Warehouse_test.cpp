// Warehouse documents, orders, supplies and stock-taking.
#include "Customer.h"
#include "DocumentFixtures.h"
#include "InvoiceExtras.h"
#include "InvoiceFixture.h"
#include "ModelTestSupport.h"
#include "Orders.h"
#include "Product.h"
#include "Quantities.h"
#include "StockItems.h"
#include "StockTaking.h"
#include "WarehouseDocuments.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Sets the three party fields that the missing-data tests later spoil one at a time. A party
// filled this way counts as complete, so a test that wants an incomplete one must blank the
// address or zero the country afterwards.
void FillParty(TCustomer& party, const QString& name)
{
    party.Name().SetAsString(name);
    party.Address().SetAsString(u"ul. Polna 1"_s);
    party.Country().SetValue(616);
}

// Holds bare addresses, kept only to compare identity. They point at documents local to a test and
// dangle once that test ends, so don't dereference them later. The list outlives a test, which is
// why each test that installs the hook clears it first.
std::vector<std::pair<const TBasicDocument*, const TBasicDocument*>> gHookCalls;

// Serves as both the correction hook and the conversion hook, since the two take the same pair:
// the document read and the document filled.
void RecordHook(const TBasicDocument& source, TBasicDocument& target)
{
    gHookCalls.emplace_back(&source, &target);
}

} // namespace

// Fills a dispatched note with recognisable values, corrects it, and checks field by field what is
// carried over, what is reset and what is reversed. It then tries to correct the correction, and
// ends with a received note, whose correction has its own document type.
TEST(WarehouseNotes, CorrectionsReturnWhatWentOut)
{
    UseInvoicingFactory();
    SetDocumentCorrectionHook(&RecordHook);
    gHookCalls.clear();
    TGoodsDispatchedNote source;
    source.Header()->Number().SetAsString(u"WZ/1"_s);
    source.Header()->Language().SetValue(2);
    source.Header()->BaseCurrency().SetValue(3);
    // Set to true so that the later check proves the correction starts unaccepted and does not
    // copy the flag.
    source.InventoryData()->Accepted().SetValue(true);
    source.InventoryData()->OrderId().SetValue(8);
    source.NoteData()->PriceBasis().SetValue(1);
    source.NoteData()->DiscountType().SetValue(2);
    source.NoteData()->Discount().SetValue(0.25);
    source.NoteData()->FirstFurtherSetting().SetValue(6);
    FillParty(*source.GetRecipient(), u"Odbiorca"_s);
    // The id makes this row look stored. Without it the later check that the correction's row has
    // id 0 would prove nothing.
    AddProductLine(*source.GetLines(), {u"Cegła"_s, 1, 1, 23, 3}).SetId(51);
    // A negative row is goods that came back, so nothing is left to return: the correction gets
    // max(3, 0) negated, -3, for the first row and 0 for this one, not +2.
    AddProductLine(*source.GetLines(), {u"Zwrot"_s, 1, 1, 23, -2});

    // The correction takes its issue date from this source, so a fixed day makes the date check
    // repeatable. The source is global and is put back to null as soon as the correction exists.
    SetFvTodaySource([] { return EncodeDate(2025, 2, 3); });
    TGoodsDispatchedNote correction;
    ASSERT_TRUE(correction.CreateCorrection(source));
    SetFvTodaySource(nullptr);
    // The document type tells a correction from an ordinary dispatched note: 19 here, while an
    // uncorrected note answers 18 further down.
    EXPECT_EQ(correction.Header()->DocumentType().GetValue(), 19u);
    EXPECT_EQ(correction.Header()->IssueDate().GetValue(), EncodeDate(2025, 2, 3));
    EXPECT_EQ(correction.InventoryData()->CorrectedNumber().GetAsString(), u"WZ/1"_s);
    EXPECT_FALSE(correction.InventoryData()->Accepted().GetValue());
    EXPECT_EQ(correction.InventoryData()->OrderId().GetValue(), 8u);
    EXPECT_EQ(correction.Header()->Language().GetValue(), 2u);
    EXPECT_EQ(correction.Header()->BaseCurrency().GetValue(), 3u);
    EXPECT_EQ(correction.NoteData()->PriceBasis().GetValue(), 1u);
    EXPECT_EQ(correction.NoteData()->DiscountType().GetValue(), 2u);
    EXPECT_EQ(correction.NoteData()->Discount().GetValue(), 0.25);
    EXPECT_EQ(correction.NoteData()->FirstFurtherSetting().GetValue(), 6u);
    EXPECT_EQ(correction.GetRecipient()->Name().GetAsString(), u"Odbiorca"_s);
    const auto lines = correction.GetLines()->LiveLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->Quantity()->Value().GetValue(), -3.0);
    EXPECT_EQ(lines[1]->Quantity()->Value().GetValue(), 0.0);
    // New rows: the source's stored line keeps its own.
    EXPECT_EQ(lines[0]->Id(), 0u);
    EXPECT_TRUE(lines[0]->Inserted());
    // One call per correction, with the source first and the filled note second.
    ASSERT_EQ(gHookCalls.size(), 1u);
    EXPECT_EQ(gHookCalls[0].first, &source);
    EXPECT_EQ(gHookCalls[0].second, &correction);

    // A correction is not corrected again.
    TGoodsDispatchedNote again;
    // The refusal must leave the target as it was: its type stays 18, it gains no lines, and the
    // hook is not called, so the count remains 1.
    EXPECT_FALSE(again.CreateCorrection(correction));
    EXPECT_EQ(again.Header()->DocumentType().GetValue(), 18u);
    EXPECT_EQ(again.GetLines()->GetCount(), 0);
    EXPECT_EQ(gHookCalls.size(), 1u);
    SetDocumentCorrectionHook(nullptr);

    // The hook is already removed here, so this second correction leaves the recorded calls alone.
    TGoodsReceivedNote received;
    AddProductLine(*received.GetLines(), {u"Cegła"_s, 1, 1, 23, 4});
    TGoodsReceivedNote returned;
    ASSERT_TRUE(returned.CreateCorrection(received));
    EXPECT_EQ(returned.Header()->DocumentType().GetValue(), 21u);
    EXPECT_EQ(returned.GetLines()->GetLineAt(0)->Quantity()->Value().GetValue(), -4.0);
}

// Each row of the table spoils at most one thing, and both kinds of note are filled identically.
// The flags must then agree, except that a gap in the other party is reported under a different
// flag by each kind.
TEST(WarehouseNotes, MissingData)
{
    struct Case
    {
        // True means the part is present, except for Undefined, which declares that the note has
        // no known other party. The fifth row shows its effect: the party is incomplete, yet no
        // flag is raised.
        bool Number, IssuerAddress, SupplierComplete, Undefined, LinesComplete;
        std::uint32_t Flags;
    };
    const Case cases[] = {
        {true, true, true, false, true, 0},
        {false, true, true, false, true, 1},
        {true, false, true, false, true, TInventoryDocument::kIssuerMissing},
        {true, true, false, false, true, TInventoryDocument::kSupplierMissing},
        {true, true, false, true, true, 0},
        {true, true, true, false, false, TInventoryDocument::kIncompleteLines},
    };
    UseInvoicingFactory();
    for (const Case& c : cases) {
        // The pointer difference is the row's index, so a failure message names the row that
        // caused it.
        SCOPED_TRACE(testing::Message() << &c - cases);
        TGoodsReceivedNote received;
        TGoodsDispatchedNote dispatched;
        // The list's element type is spelled out because the two addresses have different types
        // and no common one could be deduced. Through the base pointer, one body fills both notes.
        for (TInventoryDocument* note :
             std::initializer_list<TInventoryDocument*>{&received, &dispatched}) {
            if (c.Number)
                note->Header()->Number().SetAsString(u"PZ/1"_s);
            FillParty(*note->GetIssuer(), u"Magazyn"_s);
            // A single space rather than an empty string: an address of blanks must count as
            // missing.
            if (!c.IssuerAddress)
                note->GetIssuer()->Address().SetAsString(u" "_s);
            FillParty(*note->GetRecipient(), u"Dostawca"_s);
            // Country 0 stands for no country and is enough to make the party incomplete, even
            // with name and address filled.
            if (!c.SupplierComplete)
                note->GetRecipient()->Country().SetValue(0);
            note->Header()->UndefinedRecipient().SetValue(c.Undefined);
            // Only the unit varies here. An empty unit alone makes the line incomplete.
            AddProductLine(*note->GetLines(), {})
                .Product()
                ->Unit()
                .SetAsString(c.LinesComplete ? u"kg"_s : QString());
        }
        EXPECT_EQ(received.GetMissingDataFlags(), c.Flags);
        // The table is written for the received note. For the dispatched one the supplier flag is
        // swapped for the recipient flag, and the other values pass through unchanged.
        const std::uint32_t dispatchedFlags = c.Flags & TInventoryDocument::kSupplierMissing
                                                  ? TInventoryDocument::kRecipientMissing
                                                  : c.Flags;
        EXPECT_EQ(dispatched.GetMissingDataFlags(), dispatchedFlags);
    }
}

// Checks that amounts are rounded line by line and then summed, and that a dispatched note's
// discount comes from the place its discount type names.
TEST(WarehouseNotes, Values)
{
    UseInvoicingFactory();
    TGoodsReceivedNote received;
    AddProductLine(*received.GetLines(), {u"Śruba"_s, 0.333, 1, 23, 3});
    AddProductLine(*received.GetLines(), {u"Nakrętka"_s, 0.10, 1, 23, 7});
    // 3 × 0.333 is 0.999, rounded to 1.00 on the line itself. The total then adds 7 × 0.10 = 0.70
    // to that rounded value and gives 1.70.
    EXPECT_EQ(received.GetLines()->GetLineAt(0)->GetNetValue(), Pln(1.00));
    EXPECT_EQ(received.GetLines()->GetNetTotal(), Pln(1.70));
    QStringList names;
    EXPECT_EQ(received.GetProductNames(names, true), 2);
    EXPECT_EQ(names, (QStringList{u"Śruba"_s, u"Nakrętka"_s}));

    TInventoryInsertion insertion;
    EXPECT_EQ(insertion.Product()->PriceResolution().GetValue(), 2);
    // With neither price nor quantity set, the value is zero. With the same 0.333 and 3 as above,
    // it rounds to 1.00 in the same way.
    EXPECT_EQ(insertion.GetNetValue(), Currency());
    insertion.Product()->NetPrice().SetValue(Pln(0.333));
    insertion.Quantity()->Value().SetValue(3);
    EXPECT_EQ(insertion.GetNetValue(), Pln(1.00));
    EXPECT_EQ(insertion.GetChildCount(), 0);

    // A dispatched note prices its lines like invoice lines, by its price basis and discount.
    TGoodsDispatchedNote dispatched;
    dispatched.NoteData()->PriceBasis().SetValue(kNetMode);
    dispatched.NoteData()->DiscountType().SetValue(2);
    dispatched.NoteData()->Discount().SetValue(0.1);
    AddProductLine(*dispatched.GetLines(), {u"Cement"_s, 10, 1, 23, 2});
    // 2 × 10 is 20, less the note's own discount of 0.1, which leaves 18.
    EXPECT_EQ(dispatched.GetLines()->GetNetValue(), Pln(18));
    // Type 1 takes the recipient's discount instead: 20 less half is 10. The note's 0.1 is still
    // set but has no effect.
    dispatched.NoteData()->DiscountType().SetValue(1);
    dispatched.GetRecipient()->Discount().SetValue(0.5);
    EXPECT_EQ(dispatched.GetLines()->GetNetValue(), Pln(10));
}

// Realise first cuts the working quantity to what is still open, then adds it to the realised
// quantity and moves the status on. UndoRealise must bring back both the realised quantity and the
// status from before the call.
TEST(OrderLines, RealiseInSteps)
{
    struct Case
    {
        // Quantity is what was ordered, Realised what is already done, and Working what the next
        // step asks for. WorkingAfter is the part of it that was accepted.
        double Quantity, Realised, Working;
        std::uint32_t Status, Given;
        double WorkingAfter, RealisedAfter;
        std::uint32_t StatusAfter;
    };
    // With 10 ordered and 4 done, asking for 10 accepts 6 and completes the line, so status 1
    // becomes the given 16. Asking for 4 of 10 gives 8, the partial status. Statuses 12 and 32
    // stay, being higher than the new one. A request of -2, or any on a full line, accepts 0 and
    // leaves the status alone. In the last row 0.1 + 0.2 must equal 0.3 exactly, which plain
    // doubles don't give, so the sum has to be rounded before it is compared.
    const Case cases[] = {
        {10, 4, 10, 1, 16, 6, 10, 16},        {10, 4, 10, 32, 16, 6, 10, 32},
        {10, 0, 4, 1, 16, 4, 4, 8},           {10, 0, 4, 12, 16, 4, 4, 12},
        {10, 0, -2, 1, 16, 0, 0, 1},          {10, 10, 3, 1, 16, 0, 10, 1},
        {0.3, 0.1, 0.2, 1, 16, 0.2, 0.3, 16},
    };
    UseInvoicingFactory();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << &c - cases);
        TOrder order;
        // The helper hands back a base line. The cast is unchecked and relies on an order's list
        // creating TOrderItem lines.
        auto& line = static_cast<TOrderItem&>(
            AddProductLine(*order.GetLines(), {u"Stół"_s, 100, 1, 23, c.Quantity}));
        line.Realised().SetValue(c.Realised);
        line.Status().SetValue(c.Status);
        // SetQuantity changes the working quantity only. The ordered quantity given to the helper
        // stays as the limit.
        line.SetQuantity(c.Working);
        line.Realise(c.Given);
        EXPECT_EQ(line.GetQuantity(), c.WorkingAfter);
        EXPECT_EQ(line.Realised().GetValue(), c.RealisedAfter);
        EXPECT_EQ(line.Status().GetValue(), c.StatusAfter);
        line.UndoRealise();
        EXPECT_EQ(line.Realised().GetValue(), c.Realised);
        EXPECT_EQ(line.Status().GetValue(), c.Status);
    }
}

// Covers the way back, and the shortcuts that load the working quantity from the line's own
// figures, first on one line and then over the whole list.
TEST(OrderLines, UnrealiseAndTake)
{
    UseInvoicingFactory();
    TOrder order;
    auto& line =
        static_cast<TOrderItem&>(AddProductLine(*order.GetLines(), {u"Stół"_s, 100, 1, 23, 10}));
    line.Realised().SetValue(6);
    line.Status().SetValue(16);
    // Loads the open part, 10 - 6 = 4. TakeRealised loads the 6 already done instead, and passing
    // false, as further down, sets the working quantity to 0.
    line.TakeRemaining(true);
    EXPECT_EQ(line.GetQuantity(), 4.0);
    line.TakeRealised(true);
    EXPECT_EQ(line.GetQuantity(), 6.0);
    line.SetQuantity(9);
    // The 9 asked for is cut to the 6 realised, so the realised quantity ends at 0 and not at -3.
    // The status becomes the given 2 until the undo restores 16.
    line.Unrealise(2);
    EXPECT_EQ(line.GetQuantity(), 6.0);
    EXPECT_EQ(line.Realised().GetValue(), 0.0);
    EXPECT_EQ(line.Status().GetValue(), 2u);
    line.UndoUnrealise();
    EXPECT_EQ(line.Realised().GetValue(), 6.0);
    EXPECT_EQ(line.Status().GetValue(), 16u);
    line.TakeRemaining(false);
    EXPECT_EQ(line.GetQuantity(), 0.0);
    EXPECT_EQ(line.GetRealisedQuantity(), 6.0);
    EXPECT_EQ(line.GetRemainingQuantity(), 4.0);
    // The list visits the live lines and answers the count of all.
    auto& gone = AddProductLine(*order.GetLines(), {u"Krzesło"_s, 1, 1, 23, 5});
    // Not inserted but deleted is the state of a stored row waiting for its removal: it stays in
    // the list and is counted, but the bulk calls pass it over.
    gone.SetInserted(false);
    gone.SetDeleted(true);
    EXPECT_EQ(order.GetLines()->TakeRemainingAll(true), 2);
    EXPECT_EQ(gone.GetQuantity(), 0.0);
    // Works on the 4 that TakeRemainingAll has just loaded, so the order of the two calls matters:
    // 6 + 4 = 10 completes the line, and 32 replaces the lower 16.
    EXPECT_EQ(order.GetLines()->RealiseAll(32), 2);
    EXPECT_EQ(line.Realised().GetValue(), 10.0);
    EXPECT_EQ(line.Status().GetValue(), 32u);
}

// Receiving follows the same pattern as realising an order line, with cutting at both ends and an
// undo for each direction, but reports its progress as a receipt state instead of a status.
TEST(Supply, ReceiveInSteps)
{
    UseInvoicingFactory();
    TSupply supply;
    auto& line =
        static_cast<TSupplyItem&>(AddProductLine(*supply.GetLines(), {u"Deska"_s, 0, 1, 23, 5}));
    line.PurchasePrice().SetValue(Pln(2.345));
    // 5 × 2.345 is 11.725, and the half is rounded up to 11.73.
    EXPECT_EQ(line.GetNetValue(), Pln(11.73));
    // The state is -1 with nothing received, 0 with a part and 1 with everything.
    EXPECT_EQ(line.GetReceiptState(), -1);
    line.SetQuantity(3);
    line.Receive();
    EXPECT_EQ(line.GetReceiptState(), 0);
    line.SetQuantity(7);
    // 3 of 5 are in, so only 2 of the 7 are accepted.
    line.Receive();
    EXPECT_EQ(line.GetQuantity(), 2.0);
    EXPECT_EQ(line.GetReceivedQuantity(), 5.0);
    EXPECT_EQ(line.GetReceiptState(), 1);
    // Takes back the last step only, 5 to 3, and not the first receipt.
    line.UndoReceive();
    EXPECT_EQ(line.GetReceivedQuantity(), 3.0);
    line.SetQuantity(10);
    // No more can be taken back than was received, so 10 is cut to 3.
    line.Unreceive();
    EXPECT_EQ(line.GetQuantity(), 3.0);
    EXPECT_EQ(line.GetReceivedQuantity(), 0.0);
    line.UndoUnreceive();
    EXPECT_EQ(line.GetReceivedQuantity(), 3.0);
    // Tenths received three times add up to the whole, at six decimals.
    auto& tenths =
        static_cast<TSupplyItem&>(AddProductLine(*supply.GetLines(), {u"Listwa"_s, 0, 1, 23, 0.3}));
    // Plain doubles would sum to slightly more than 0.3, and both exact checks below would then
    // depend on that residue.
    for (int i = 0; i < 3; ++i) {
        tenths.SetQuantity(0.1);
        tenths.Receive();
    }
    EXPECT_EQ(tenths.GetRemainingQuantity(), 0.0);
    EXPECT_EQ(tenths.GetReceiptState(), 1);
    // Still the first line's value: it follows the ordered 5, not the working or received
    // quantity, and the second line has no purchase price to add.
    EXPECT_EQ(supply.GetLines()->GetNetTotal(), Pln(11.73));
}

// The regime and its options decide whether one tax rate holds for the whole order. Each row sets
// them, then checks the rate and how lines with the same and another rate are judged.
TEST(Order, FixedTaxRate)
{
    struct Case
    {
        std::uint32_t Regime;
        // In order: reverse charge, exempt, and the three intra-Community options of not
        // applicable, no document rate and zero rate.
        bool A, B, C, D, E;
        // Needed beside the rate, because -3 is returned both for reverse charge, where it is
        // fixed, and where no rate is fixed at all.
        bool Fixed;
        double Rate;
    };
    // Regime 1 takes the intra-Community rate 8 unless an option overrides it, and regime 2 the
    // export rate 5. Exempt gives -1, not applicable -2 and zero rate 0. The fourth row sets
    // reverse charge and zero rate together: reverse charge wins, with -3.
    const Case cases[] = {
        {1, false, false, false, false, false, true, 8},
        {0, false, false, false, false, false, false, -3},
        {0, false, true, false, false, false, true, -1},
        {1, true, false, false, false, true, true, -3},
        {1, false, false, false, false, true, true, 0},
        {1, false, false, true, false, false, true, -2},
        {1, false, false, false, true, false, false, -3},
        {2, false, false, false, false, false, true, 5},
    };
    UseInvoicingFactory();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << &c - cases);
        TOrder order;
        TOrderData& d = *order.OrderData();
        d.Regime().SetValue(c.Regime);
        d.ReverseCharge().SetValue(c.A);
        d.Exempt().SetValue(c.B);
        d.IntraCommunityVatNotApplicable().SetValue(c.C);
        d.IntraCommunityNoDocumentRate().SetValue(c.D);
        d.IntraCommunityZeroRate().SetValue(c.E);
        // Both rates are set in every row, and differ, so a rate taken from the wrong regime shows
        // up.
        d.IntraCommunityRate().SetValue(8);
        d.ExportRate().SetValue(5);
        EXPECT_EQ(order.HasFixedTaxRate(), c.Fixed);
        EXPECT_EQ(order.GetFixedTaxRate(), c.Rate);
        AddProductLine(*order.GetLines(), {u"A"_s, 1, 1, c.Rate});
        EXPECT_FALSE(order.HasLineWithOtherTaxRate());
        AddProductLine(*order.GetLines(), {u"B"_s, 1, 1, 23});
        // 23 differs from each rate in the table, so the line stands out exactly when a rate is
        // fixed. Without a fixed rate no line can deviate.
        EXPECT_EQ(order.HasLineWithOtherTaxRate(), c.Fixed);
    }
}

// The first half switches an order to regime B, which changes the header and the lines together.
// The second half collects the lines' markers into the header, and then shows that hand-set ones
// are left alone.
TEST(Order, RegimeBAndMarkers)
{
    UseInvoicingFactory();
    TOrder order;
    // Set beforehand to show that regime B clears reverse charge, which would otherwise stay on
    // beside the exemption.
    order.OrderData()->ReverseCharge().SetValue(true);
    auto& line = AddProductLine(*order.GetLines(), {u"Usługa"_s, 100, 1, 23, 1});
    line.ItemOptions()->ProcedureMarkers().SetValue(0x100);
    line.Product()->ProductGroups().SetValue(0x8);
    ASSERT_TRUE(order.SetRegimeB());
    EXPECT_TRUE(order.OrderData()->Exempt().GetValue());
    EXPECT_FALSE(order.OrderData()->ReverseCharge().GetValue());
    EXPECT_EQ(order.OrderData()->PriceBasis().GetValue(), 2u);
    EXPECT_EQ(line.Product()->VatRate().GetValue(), -1.0);
    EXPECT_EQ(line.Product()->PriceBasis().GetValue(), TProduct::kGrossGiven);
    // The entered 100 is kept as the gross price. It does not become 123, because the line's rate
    // is now the exempt -1 and no tax is added.
    EXPECT_EQ(line.Product()->GrossPrice().GetValue(), Pln(100));
    EXPECT_EQ(order.GetFixedTaxRate(), -1.0);
    EXPECT_TRUE(order.ClearRegimeB());
    EXPECT_FALSE(order.OrderData()->Exempt().GetValue());

    order.OrderData()->TpProcedure().SetValue(true);
    order.UpdateLineMarkers();
    // The line brings 0x100 and the order's own TpProcedure adds 0x4, so the header holds both:
    // 0x104.
    EXPECT_EQ(order.OrderData()->Procedures().GetValue(), 0x104u);
    EXPECT_EQ(order.OrderData()->ProductGroups().GetValue(), 0x8u);
    // From here the header's markers belong to the user. The lines are emptied next, so a fresh
    // collection would lose the 0x100 and the 0x8; the unchanged values prove that none took
    // place.
    order.OrderData()->ProceduresByHand().SetValue(true);
    order.OrderData()->ProductGroupsByHand().SetValue(true);
    line.ItemOptions()->ProcedureMarkers().SetValue(0);
    line.Product()->ProductGroups().SetValue(0);
    order.UpdateLineMarkers();
    EXPECT_EQ(order.OrderData()->Procedures().GetValue(), 0x104u);
    EXPECT_EQ(order.OrderData()->ProductGroups().GetValue(), 0x8u);
}

// Starts from an empty order, which lacks its number and both parties, then fills the gaps until
// only the spoiled line is reported.
TEST(Order, MissingData)
{
    UseInvoicingFactory();
    TOrder order;
    EXPECT_EQ(order.GetMissingDataFlags(), 1u | TOrder::kIssuerMissing | TOrder::kRecipientMissing);
    order.Header()->Number().SetAsString(u"Z/1"_s);
    FillParty(*order.GetIssuer(), u"Firma"_s);
    // Lifts the demand for a recipient, although none was ever filled in.
    order.Header()->UndefinedRecipient().SetValue(true);
    // A name of blanks counts as no name and makes the line incomplete.
    AddProductLine(*order.GetLines(), {}).Product()->Name().SetAsString(u" "_s);
    EXPECT_EQ(order.GetMissingDataFlags(), TOrder::kIncompleteLines);
    TSupply supply;
    EXPECT_EQ(supply.GetMissingDataFlags(),
              1u | TSupply::kIssuerMissing | TSupply::kSupplierMissing);
}

// Orders and supplies fill warehouse notes with the working quantities of their stock lines.
TEST(Order, IntoWarehouseNotes)
{
    UseInvoicingFactory();
    SetDocumentConversionHook(&RecordHook);
    gHookCalls.clear();
    TOrder order;
    // The id links the note back to its order and must reappear as the note's OrderId.
    order.SetId(17);
    order.Header()->BaseCurrency().SetValue(2);
    FillParty(*order.GetIssuer(), u"Firma"_s);
    FillParty(*order.GetRecipient(), u"Klient"_s);
    order.OrderData()->PriceBasis().SetValue(1);
    order.OrderData()->DiscountType().SetValue(2);
    order.OrderData()->Discount().SetValue(0.05);
    order.OrderData()->FirstFurtherSetting().SetValue(3);
    order.OrderData()->SecondFurtherSetting().SetValue(4);
    // The last value is the stock item id. It decides whether the line goes into a warehouse note
    // at all.
    auto& kept = AddProductLine(*order.GetLines(), {u"Stół"_s, 500, 1, 23, 4, 9});
    kept.SetQuantity(1.25);
    // Has a working quantity but no stock item, as a service would, so the notes must leave it
    // out.
    AddProductLine(*order.GetLines(), {u"Montaż"_s, 100, 1, 23, 1, 0}).SetQuantity(1);

    TGoodsDispatchedNote note;
    order.CopyToDispatchedNote(note);
    EXPECT_EQ(note.GetRecipient()->Name().GetAsString(), u"Klient"_s);
    EXPECT_EQ(note.Header()->BaseCurrency().GetValue(), 2u);
    EXPECT_EQ(note.NoteData()->PriceBasis().GetValue(), 1u);
    EXPECT_EQ(note.NoteData()->DiscountType().GetValue(), 2u);
    EXPECT_EQ(note.NoteData()->Discount().GetValue(), 0.05);
    EXPECT_EQ(note.NoteData()->FirstFurtherSetting().GetValue(), 3u);
    EXPECT_EQ(note.NoteData()->SecondFurtherSetting().GetValue(), 4u);
    EXPECT_EQ(note.InventoryData()->OrderId().GetValue(), 17u);
    ASSERT_EQ(note.GetLines()->GetCount(), 1);
    const TStockManagingRecordBase& line = *note.GetLines()->GetLine(0);
    EXPECT_EQ(line.Product()->Name().GetAsString(), u"Stół"_s);
    // The working 1.25 goes into the note, not the ordered 4.
    EXPECT_EQ(line.Quantity()->Value().GetValue(), 1.25);
    EXPECT_EQ(line.Quantity()->Precision().GetValue(), 2);
    EXPECT_TRUE(line.Inserted());

    TGoodsReceivedNote received;
    order.CopyToReceivedNote(received);
    // The order's recipient becomes the supplier, since in a received note the goods come from
    // that party.
    EXPECT_EQ(received.GetSupplier()->Name().GetAsString(), u"Klient"_s);
    ASSERT_EQ(received.GetLines()->GetCount(), 1);
    const TProduct& product = *received.GetLines()->GetLineAt(0)->Product();
    // The order's 500 is a selling price and is not taken over as a receipt price. The line starts
    // at zero with rate -2 instead of 23.
    EXPECT_EQ(product.NetPrice().GetValue(), Currency());
    EXPECT_EQ(product.VatRate().GetValue(), -2.0);
    EXPECT_EQ(product.PriceBasis().GetValue(), TProduct::kNetGiven);

    // No stock line: no line, the order still recorded.
    kept.SetStockItemId(0);
    TGoodsDispatchedNote empty;
    order.CopyToDispatchedNote(empty);
    EXPECT_EQ(empty.GetLines()->GetCount(), 0);
    EXPECT_EQ(empty.InventoryData()->OrderId().GetValue(), 17u);
    // Three conversions so far, and the one that produced no lines also called the hook.
    EXPECT_EQ(gHookCalls.size(), 3u);

    TSupply supply;
    supply.SetId(23);
    supply.Header()->UndefinedRecipient().SetValue(true);
    FillParty(*supply.GetSupplier(), u"Tartak"_s);
    auto& board = static_cast<TSupplyItem&>(
        AddProductLine(*supply.GetLines(), {u"Deska"_s, 0, 1, 23, 10, 4}));
    board.PurchasePrice().SetValue(Pln(12.3456));
    board.PurchasePriceDecimals().SetValue(4);
    board.SetQuantity(6);
    auto& plank = AddProductLine(*supply.GetLines(), {u"Listwa"_s, 0, 1, 23, 10, 5});
    plank.SetQuantity(2);
    // Once a line is selected, only selected lines are taken, so the board is left out although it
    // has a working quantity. With no selection, as in the second note, both go in.
    plank.SetSelected(true);
    TGoodsReceivedNote priced;
    supply.CreatePricedReceivedNote(priced);
    EXPECT_TRUE(priced.NoteData()->Priced().GetValue());
    EXPECT_TRUE(priced.Header()->UndefinedRecipient().GetValue());
    EXPECT_EQ(priced.InventoryData()->SupplyId().GetValue(), 23u);
    EXPECT_EQ(priced.GetSupplier()->Name().GetAsString(), u"Tartak"_s);
    ASSERT_EQ(priced.GetLines()->GetCount(), 1);
    EXPECT_EQ(priced.GetLines()->GetLineAt(0)->Product()->Name().GetAsString(), u"Listwa"_s);
    plank.SetSelected(false);
    TGoodsReceivedNote both;
    supply.CreatePricedReceivedNote(both);
    ASSERT_EQ(both.GetLines()->GetCount(), 2);
    const TProduct& boardProduct = *both.GetLines()->GetLineAt(0)->Product();
    // All four decimals must survive, and the resolution of 4 travels with the price; otherwise
    // the line value below would be computed from a rounded price.
    EXPECT_EQ(boardProduct.NetPrice().GetValue(), Pln(12.3456));
    EXPECT_EQ(boardProduct.PriceResolution().GetValue(), 4);
    EXPECT_EQ(boardProduct.VatRate().GetValue(), -2.0);
    // At rate -2 there is no tax to add, so gross equals net.
    EXPECT_EQ(boardProduct.GrossPrice().GetValue(), Pln(12.3456));
    EXPECT_EQ(both.GetLines()->GetLineAt(0)->Quantity()->Value().GetValue(), 6.0);
    // 6 × 12.3456 is 74.0736, rounded to 74.07. The plank has no purchase price and adds nothing.
    EXPECT_EQ(both.GetLines()->GetNetTotal(), Pln(74.07));

    // Without prices: the lines as they are, into a dispatched note as well.
    TGoodsDispatchedNote dispatched;
    supply.CopyToInventoryDocument(dispatched);
    EXPECT_EQ(dispatched.InventoryData()->SupplyId().GetValue(), 23u);
    EXPECT_EQ(dispatched.GetRecipient()->Name().GetAsString(), u"Tartak"_s);
    ASSERT_EQ(dispatched.GetLines()->GetCount(), 2);
    EXPECT_EQ(dispatched.GetLines()->GetLine(1)->Quantity()->Value().GetValue(), 2.0);
    // The plain copy keeps the line's own rate of 23, where the priced note replaced it with -2.
    EXPECT_EQ(dispatched.GetLines()->GetLine(0)->Product()->VatRate().GetValue(), 23.0);
    EXPECT_EQ(gHookCalls.size(), 6u);
    SetDocumentConversionHook(nullptr);
}

// The flag on the document chooses what the count is compared with: the quantity recorded on the
// line or the current quantity of the stock item. The precision follows the same choice.
TEST(StockTaking, Differences)
{
    struct Case
    {
        bool Recorded;
        double Counted, RecordedQuantity, Current;
        int CountedDecimals, RecordedDecimals, CurrentDecimals;
        double Difference;
        int Precision;
    };
    // With recorded quantities 10 - 7 = 3, otherwise 10 - 9 = 1. The precision is the larger of
    // the two figures used, max(2, -1) = 2 and max(2, 3) = 3; the figure not compared has no say,
    // so the last row stays at -1 despite its recorded 0.
    const Case cases[] = {
        {true, 10, 7, 9, 2, -1, 3, 3, 2},
        {false, 10, 7, 9, 2, -1, 3, 1, 3},
        {false, 2.5, 0, 2.75, -1, 0, -1, -0.25, -1},
    };
    UseInvoicingFactory();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << &c - cases);
        TStockTaking taking;
        taking.StockTakingData()->UsesRecordedQuantities().SetValue(c.Recorded);
        TStockTakingItem& item = *taking.GetItems()->CreateItem();
        item.Counted()->Value().SetValue(c.Counted);
        item.Counted()->Precision().SetValue(c.CountedDecimals);
        item.Recorded()->Value().SetValue(c.RecordedQuantity);
        item.Recorded()->Precision().SetValue(c.RecordedDecimals);
        item.StockItem()->Quantity()->Value().SetValue(c.Current);
        item.StockItem()->Quantity()->Precision().SetValue(c.CurrentDecimals);
        // The line has to find its document, because the flag that selects the comparison is kept
        // there.
        EXPECT_EQ(item.GetStockTaking(), &taking);
        EXPECT_EQ(item.GetDifference(), c.Difference);
        EXPECT_EQ(item.GetDifferencePrecision(), c.Precision);
    }
}

// Lines without a product leave in two ways: new ones are removed from the list at once, while a
// stored one stays and is only marked deleted.
TEST(StockTaking, LinesWithoutProductLeave)
{
    UseInvoicingFactory();
    TStockTaking taking;
    TStockTakingItemsList& items = *taking.GetItems();
    // Two new lines without a product stand next to each other on purpose: a loop that steps on
    // after a removal would skip the second.
    const struct
    {
        std::uint32_t Product;
        bool Stored;
    } lines[] = {{1, true}, {0, false}, {0, false}, {0, true}, {2, false}};
    for (const auto& l : lines) {
        TStockTakingItem* item = items.CreateItem();
        item->SetInserted(!l.Stored);
        item->StockItem()->ProductId().SetValue(l.Product);
    }
    // A value the call cannot return as a count, so the check shows that it was written.
    int count = -1;
    // False means that lines were dropped: two removed and one marked, hence 3, with 5 - 2 = 3
    // rows left.
    EXPECT_FALSE(items.DeleteLinesWithoutProduct(count));
    EXPECT_EQ(count, 3);
    ASSERT_EQ(items.GetCount(), 3);
    EXPECT_FALSE(items.GetItem(0)->Deleted());
    EXPECT_TRUE(items.GetItem(1)->Deleted());
    EXPECT_EQ(items.GetItem(2)->StockItem()->ProductId().GetValue(), 2u);
    // The marked row still has no product but isn't counted again, so a second pass finds nothing
    // and answers true.
    EXPECT_TRUE(items.DeleteLinesWithoutProduct(count));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(items.GetStockTaking(), &taking);
}

// A line without a price of its own takes the price its newly found stock item offers.
TEST(WarehouseNotes, OfferedPricesFillOnlyMissingOnes)
{
    UseInvoicingFactory();
    ScriptedClient client;
    // One row per line, in the order of the lines. The checks below read the first field as the
    // stock item id and the last two as the price and its decimals.
    client.Reply = [](const TRequest&) {
        return QByteArray("12;1;szt.;10.25;2\r\n13;1;szt.;7.125;3\r\n");
    };
    TGoodsReceivedNote note;
    AddProductLine(*note.GetLines(), {u"Śruba"_s, 0, 1, 23, 1});
    AddProductLine(*note.GetLines(), {u"Nit"_s, 5, 1, 23, 1});
    note.GetLines()->FetchStockAvailability(true);
    const TProduct& screw = *note.GetLines()->GetLineAt(0)->Product();
    EXPECT_EQ(note.GetLines()->GetLineAt(0)->StockItemId(), 12u);
    EXPECT_EQ(screw.NetPrice().GetValue(), Pln(10.25));
    EXPECT_EQ(screw.PriceResolution().GetValue(), 2);
    // The second row offers 7.125, but this line already has a price and keeps its 5.
    EXPECT_EQ(note.GetLines()->GetLineAt(1)->Product()->NetPrice().GetValue(), Pln(5));

    TSupply supply;
    auto& bare = static_cast<TSupplyItem&>(AddProductLine(*supply.GetLines(), {u"Śruba"_s}));
    auto& priced = static_cast<TSupplyItem&>(AddProductLine(*supply.GetLines(), {u"Nit"_s}));
    priced.PurchasePrice().SetValue(Pln(5));
    supply.GetLines()->FetchStockAvailability(true);
    EXPECT_EQ(bare.PurchasePrice().GetValue(), Pln(10.25));
    EXPECT_EQ(bare.PurchasePriceDecimals().GetValue(), 2);
    EXPECT_EQ(priced.PurchasePrice().GetValue(), Pln(5));
    // The offer's 3 decimals are turned down together with its price; price and decimals are taken
    // as a pair or not at all.
    EXPECT_EQ(priced.PurchasePriceDecimals().GetValue(), 2);

    // A single line asks on its own; a line that keeps its stock item keeps its price.
    client.Reply = [](const TRequest&) { return QByteArray("12;1;szt.;99;2\r\n"); };
    TGoodsReceivedNoteSimpleRecord& line = *note.GetLines()->GetLineAt(0);
    // Emptied so that only the unchanged stock item 12 stands in the way of the offered 99.
    line.Product()->NetPrice().SetValue(Currency());
    line.FetchStockAvailability(true);
    EXPECT_EQ(line.Product()->NetPrice().GetValue(), Currency());
    // Forgetting the item makes 12 count as newly found in the next answer, and now the missing
    // price is filled.
    line.SetStockItemId(0);
    line.FetchStockAvailability(true);
    EXPECT_EQ(line.Product()->NetPrice().GetValue(), Pln(99));
}

// With ordered quantities asked for, a pending order's own reservations (as stored) count as
// available to its lines again.
TEST(Order, OwnReservationsCountAsAvailable)
{
    // Each row changes one condition for adding the order's own reservations back. Table and Chair
    // are the availabilities expected on the two lines, and Requests shows whether the stored
    // order was asked for.
    struct Case
    {
        int Mask;
        TDateTime OrderedTo;
        std::uint32_t StoredStatus;
        double Table, Chair;
        std::size_t Requests;
    };
    // The server reports 5 and 2. The stored open parts, 10 - 4 = 6 and 2, raise them to 11 and 4.
    // A limit of 0 sets no end date. A limit before the order date of 1 March, or a stored status
    // of 16, adds nothing, though the stored order is still fetched. Without the option there is a
    // single request.
    const Case cases[] = {
        {TStockAvailabilityOptions::kOrdered, EncodeDate(2025, 3, 31), 8, 11, 4, 3},
        {TStockAvailabilityOptions::kOrdered, 0, 8, 11, 4, 3},
        {TStockAvailabilityOptions::kOrdered, EncodeDate(2025, 2, 1), 8, 5, 2, 3},
        {TStockAvailabilityOptions::kOrdered, EncodeDate(2025, 3, 31), 16, 5, 2, 3},
        {0, EncodeDate(2025, 3, 31), 8, 5, 2, 1},
    };
    UseInvoicingFactory();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << &c - cases);
        TOrder stored;
        stored.SetId(31);
        stored.OrderData()->Status().SetValue(c.StoredStatus);
        stored.OrderData()->OrderDate().SetValue(EncodeDate(2025, 3, 1));
        // The second row has 3 open but status 128, and it must not count: otherwise the first
        // line would show 14 instead of 11.
        const struct
        {
            const char16_t* Name;
            double Quantity, Realised;
            std::uint32_t Status;
        } storedLines[] = {{u"Stół", 10, 4, 1}, {u"Stół", 3, 0, 128}, {u"Krzesło", 2, 0, 1}};
        for (const auto& l : storedLines) {
            auto& line = static_cast<TOrderItem&>(AddProductLine(
                *stored.GetLines(), {QString::fromUtf16(l.Name), 1, 1, 23, l.Quantity}));
            line.Realised().SetValue(l.Realised);
            line.Status().SetValue(l.Status);
        }
        const QByteArray storedText = stored.XMLText();

        TOrder order;
        // The same id as the stored order, whose lines differ from these. The result depends on
        // the stored quantities, not on the ones being edited.
        order.SetId(31);
        AddProductLine(*order.GetLines(), {u"Stół"_s, 1, 1, 23, 1});
        AddProductLine(*order.GetLines(), {u"Krzesło"_s, 1, 1, 23, 1});
        ScriptedClient client;
        client.Reply = [&](const TRequest&) -> QByteArray {
            // The current request is already among those sent, so 1 is the first: the availability
            // query, then the stored order, then the stock items of its three lines.
            switch (client.Sent.size()) {
            case 1:
                return "12;5\r\n13;2\r\n";
            case 2:
                return storedText;
            default:
                // One row for each stored line, in order. Both tables map to item 12, and these
                // ids tie the stored lines to the lines being edited.
                return "12;0\r\n12;0\r\n13;0\r\n";
            }
        };
        TStockAvailabilityOptions options;
        options.IncludeAvailability = true;
        options.OptionMask = c.Mask;
        options.OrderedTo = c.OrderedTo;
        order.GetLines()->FetchStockAvailabilityEx(options);
        EXPECT_EQ(client.Sent.size(), c.Requests);
        EXPECT_EQ(order.GetLines()->GetLine(0)->AvailableQuantity(), c.Table);
        EXPECT_EQ(order.GetLines()->GetLine(1)->AvailableQuantity(), c.Chair);
    }
}

TEST(Order, MaterialsLeft)
{
    UseInvoicingFactory();
    TOrder order;
    TStockManagingRecordsListBase& materials = *order.GetMaterials();
    // The reference form of the cast throws if the materials list creates another type, so the
    // test stops here rather than going on with a wrong object.
    auto& material = dynamic_cast<TMaterial&>(*materials.CreateItem());
    material.Quantity()->Value().SetValue(0.3);
    material.UsedQuantity()->Value().SetValue(0.1);
    // In plain doubles 0.3 - 0.1 falls just short of 0.2, so this exact comparison holds only if
    // the difference is rounded.
    EXPECT_EQ(material.GetQuantityLeft(), 0.2);
    // Planned and used quantity sit on the same material, so each must answer its own column, and
    // the product a third.
    EXPECT_EQ(material.UsedQuantity()->LinkColumn(), 2138);
    EXPECT_EQ(material.Quantity()->LinkColumn(), 2137);
    EXPECT_EQ(material.Product()->LinkColumn(), 2136);
}
