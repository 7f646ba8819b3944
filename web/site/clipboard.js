// Copying where the page may use the clipboard, and where it may not: over
// plain HTTP there is no navigator.clipboard.

// True when the text is on the clipboard: through the Clipboard API, else
// through the browser's copy command on a selected copy of the text.
export async function copyText(text) {
    if (navigator.clipboard?.writeText) {
        try {
            await navigator.clipboard.writeText(text);
            return true;
        } catch {
            // Refused: the copy command may still be allowed.
        }
    }
    const buffer = document.createElement("textarea");
    buffer.value = text;
    buffer.readOnly = true;
    buffer.className = "copy-buffer";
    buffer.setAttribute("aria-hidden", "true");
    const focused = document.activeElement;
    document.body.append(buffer);
    buffer.select();
    let copied = false;
    try {
        copied = document.execCommand("copy");
    } catch {
        copied = false;
    }
    buffer.remove();
    focused?.focus?.();
    return copied;
}
