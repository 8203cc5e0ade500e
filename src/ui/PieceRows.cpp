/*
 * Fills a list with pieces, each row showing what the pieces compose into, and sends the request
 * when a complete set is tapped. A reply is merged into the global data before the caller's
 * callback runs, so a list rebuilt there reads the new amounts.
 */
#include "ui/PieceRows.h"

#include "ui/BagCheck.h"
#include "ui/Icons.h"
#include "ui/ObjectRow.h"

namespace vesk {
namespace {

// The target is built from its template id alone, as the player need not own it yet.
ObjectRow targetOf(const PieceInfo& piece, std::string_view talentCaption) {
    const Tid tid = piece.getObj().getTid();
    if (piece.isOfEquip()) return {Equip(global(), tid), talentCaption};
    return {RoleInfo(global(), tid), talentCaption};
}

void compose(Node& screen, const PieceInfo& piece, const Composing& composing) {
    if (checkBagIsFull(screen, {composing.bag})) return;
    // The name and the callback are copied into the handler, because the reply comes after the tap
    // has returned.
    request(screen, composing.path, {{"id", piece.getId()}}, composing.key,
            [&screen, name = piece.getObj().getName(), composed = composing.composed](const ReplyEnvelope& reply) {
                if (!reply.data.isObject()) return;
                setGlobalData(reply.data);
                autoDialog(screen, "恭喜获得 " + name);
                composed();
            });
}

}  // namespace

void showPieceRows(Node& screen, TableView& list, const PiecesInfo& pieces, Composing composing, RowOptions options) {
    // The fill function owns the settings and each button copies them. The path inside is only a
    // view, so its text must outlive the rows.
    const auto fill = [&screen, composing = std::move(composing)](View& row, const PieceInfo& piece) {
        const ObjectRow target = targetOf(piece, composing.talentCaption);
        // The icon is the piece's own; seal, stars, name and quality are the target's.
        showIcon(row.node("icon"), piece.getTid());
        showKindLabel(row.sprite("kindLabel"), target.kindCode);
        showStars(row.node("stars"), target.object.getStar());
        row.label("targetName").setText(target.object.getName()).setColor(target.object.getNameColor());
        row.setText("quality", target.quality);
        row.setText("count", fmt::format("({}/{})", piece.getAmount(), piece.getComposedNum()));

        row.onTap("iconbtn", [&screen, tid = target.object.getTid()] { getObjDetailByTid(tid, screen); });
        row.onTap("zhaomu", [&screen, piece, composing] { compose(screen, piece, composing); })
            .setText(piece.isComposable() ? "合 成" : "尚未集齐")
            .setEnabled(piece.isComposable());
    };
    showRows(list, "parts/ui_p9_02_1", pieces.getPiecesInfo(), fill, std::move(options));
}

}  // namespace vesk
