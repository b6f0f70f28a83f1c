// A picked file's text as its bytes spell it. The game takes a file's one leading byte-order
// mark off where it takes the text in, as for the files it reads itself, so none is taken here
// (Blob.text() would take one, and a file led by two would then load).
const decoder = new TextDecoder("utf-8", { ignoreBOM: true });

export function fileText(file: Blob): Promise<string> {
  return file.arrayBuffer().then((bytes) => decoder.decode(bytes));
}
