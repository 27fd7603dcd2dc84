import { describe, expect, it } from 'vitest';
import { errorText } from './errorText';

class RangeProblem extends Error {
  name = 'RangeProblem';
}

describe('errorText', () => {
  it.each([
    ['the page’s own error', new Error('Export impossible'), 'Error: Export impossible'],
    ['a named error object', new TypeError('x is not a function'), 'TypeError: x is not a function'],
    ['a subclass with its own name', new RangeProblem('too big'), 'RangeProblem: too big'],
    ['an error from another realm', { name: 'DOMException', message: 'The operation is insecure.' }, 'DOMException: The operation is insecure.'],
    ['the host’s refusal text', 'Command plugin:dialog|message not allowed by ACL', 'Command plugin:dialog|message not allowed by ACL'],
    ['the host’s write error', 'forbidden path: /tmp/x.png', 'forbidden path: /tmp/x.png'],
    ['something else', 42, '42'],
  ])('%s', (_name, error, text) => {
    expect(errorText(error)).toBe(text);
  });
});
