// The printed-code reader, as Ctrl+K is in the window: one field that reads
// every code printed on a resistor, capacitor or inductor, the kind preset
// from the page and following the code, the line and details as typed, and
// the colour page that gives the same value.
const dialog = document.getElementById("printed");
const field = document.getElementById("printed-code");
const kindList = document.getElementById("printed-kind");
const line = document.getElementById("printed-line");
const details = document.getElementById("printed-details");
const showButton = document.getElementById("printed-show");
const opener = document.getElementById("printed-open");

// tavrix: the module; openReading(index, selection): turns to a page with
// those items decoded.
export function printedReader(tavrix, openReading) {
    let answer = null;
    // The kind the page or the user chose; the list shows it, or the kind
    // the code alone settles while it does.
    let chosen = 0;

    function update() {
        answer = tavrix.printedFollowing(chosen, field.value);
        kindList.selectedIndex = answer.kind;
        line.value = answer.line;
        details.replaceChildren(
            ...answer.details.map((text) => {
                const item = document.createElement("li");
                item.textContent = text;
                return item;
            }),
        );
        showButton.disabled = answer.colourPage === null;
    }

    field.addEventListener("input", update);
    kindList.addEventListener("change", () => {
        chosen = kindList.selectedIndex;
        update();
    });
    // Enter shows the colour page, as the dialog's default button.
    field.addEventListener("keydown", (event) => {
        if (event.key !== "Enter")
            return;
        event.preventDefault();
        if (!showButton.disabled)
            showButton.click();
    });
    showButton.addEventListener("click", () => {
        const page = answer?.colourPage;
        if (!page)
            return;
        dialog.close();
        openReading(page.index, page.selection);
    });

    return {
        // The texts in the current language, the kinds in PrintedFamilies order.
        retitle(text) {
            opener.textContent = text("printed");
            document.getElementById("printed-title").textContent = text("printed").replace(/…$/, "");
            document.getElementById("printed-code-label").textContent = text("printed_code");
            document.getElementById("printed-kind-label").textContent = text("part_kind");
            field.placeholder = text("printed_hint");
            const shown = Math.max(kindList.selectedIndex, 0);
            kindList.replaceChildren(
                ...["kind_r", "kind_c", "kind_l"].map((id) => {
                    const option = document.createElement("option");
                    option.textContent = text(id);
                    return option;
                }),
            );
            kindList.selectedIndex = shown;
            showButton.textContent = text("show_colours");
            document.getElementById("printed-close").textContent = text("closew");
            if (dialog.open)
                update();
        },
        // Opened from a page: its kind first, unless it is a diode's.
        open(kind) {
            if (kind >= 0)
                chosen = kind;
            update();
            dialog.showModal();
            field.select();
        },
    };
}
