// A page's address: "#R2" names the page, "#R2/yellow,violet,red,gold" a
// reading on it, items named as tavrix-decode reads them. Anything else
// names nothing, and changes nothing.
const longest = 300;

// The page index and, for a reading, the selection the address names;
// null for an address that names neither. keys are the pages' address
// keys by index, itemsNamed the module's reading of item words.
export function readAddress(hash, keys, itemsNamed) {
    if (hash.length > longest || !hash.startsWith("#"))
        return null;
    let text;
    try {
        text = decodeURIComponent(hash.slice(1));
    } catch {
        return null;
    }
    const [key, items, ...rest] = text.split("/");
    const index = keys.findIndex((candidate) => candidate.toLowerCase() === key.toLowerCase());
    if (index < 0 || rest.length)
        return null;
    if (items === undefined)
        return {index};
    const selection = itemsNamed(index, items.split(","));
    return selection ? {index, selection} : null;
}

// The address of a page, or of a reading when item texts are given.
export function addressOf(key, items) {
    return items ? `#${key}/${items.map((item) => encodeURIComponent(item)).join(",")}` : `#${key}`;
}
