import { describe, expect, it } from 'vitest';
import { wrapText } from './wrapText';

// Ten units per character: a width of 100 holds ten characters.
const measurer = { measureText: (text: string) => ({ width: text.length * 10 }) };

describe('wrapText at width 100', () => {
  it.each([
    ['one word', 'mariage', ['mariage']],
    ['words that fit', 'le dix mai', ['le dix mai']],
    ['exactly the width', 'abcd efghi', ['abcd efghi']],
    ['one character over', 'abcd efghij', ['abcd', 'efghij']],
    ['runs of spaces become one', '[PRÉNOM]  &  [PRÉNOM]', ['[PRÉNOM] &', '[PRÉNOM]']],
    ['tabs and spaces alike', 'a \t b', ['a b']],
    ['leading white space is dropped', '   ab', ['ab']],
    ['trailing white space leaves one space', 'ab   ', ['ab ']],
    ['a trailing space that does not fit gets a line of its own', 'abcdefghij ', ['abcdefghij', '']],
    ['a word wider than the width stands alone, unbroken', 'a abcdefghijklmno b', ['a', 'abcdefghijklmno', 'b']],
    ['a first word wider than the width', 'abcdefghijklmno', ['abcdefghijklmno']],
    ['line breaks make paragraphs', 'un\ndeux', ['un', 'deux']],
    ['an empty paragraph is an empty line', 'un\n\ndeux', ['un', '', 'deux']],
    ['a line break at the end', 'un\n', ['un', '']],
    ['white space alone', '   ', ['']],
    ['the empty text', '', ['']],
    ['wrapping inside a paragraph', 'aaa bbb ccc ddd\neee', ['aaa bbb', 'ccc ddd', 'eee']],
  ])('%s', (_, text, lines) => {
    expect(wrapText(measurer, text, 100)).toEqual(lines);
  });
});
