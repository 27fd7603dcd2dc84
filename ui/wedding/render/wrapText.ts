// Wrapping a text line's paragraphs at a width, measured with the canvas's current font.

export interface TextMeasurer {
  measureText(text: string): { width: number };
}

/**
 * One paragraph per line break, words split at runs of white space (keeping the empty word that
 * white space opening or ending a paragraph leaves). A word that does not fit starts a new line;
 * a word wider than the width stands alone, unbroken. Every paragraph ends one line, empty or not.
 */
export function wrapText(measurer: TextMeasurer, text: string, width: number): string[] {
  const lines: string[] = [];
  for (const paragraph of text.split('\n')) {
    let current = '';
    for (const word of paragraph.split(/\s+/)) {
      const candidate = current === '' ? word : `${current} ${word}`;
      if (current !== '' && measurer.measureText(candidate).width > width) {
        lines.push(current);
        current = word;
      } else {
        current = candidate;
      }
    }
    lines.push(current);
  }
  return lines;
}
