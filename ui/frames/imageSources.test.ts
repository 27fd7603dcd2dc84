import { describe, expect, it } from 'vitest';
import { builtInImagePaths, isDrawableSource, mayRequestSource } from './imageSources';

const listed = builtInImagePaths(['/assets/lavande.jpg']);
const png = 'data:image/png;base64,iVBORw0KGgo=';

describe('isDrawableSource', () => {
  it.each<[string, unknown, boolean]>([
    ['a PNG data URL', png, true],
    ['a JPEG data URL of the picker, upper-case scheme', 'DATA:image/JPEG;base64,/9j/', true],
    ['an SVG data URL (drawn as an image, its scripts inert)', 'data:image/svg+xml;charset=utf-8,<svg/>', true],
    ['a catalogue frame', '/assets/frames/roses-01.webp', true],
    ['an older frame set', '/assets/aquarelle.png', true],
    ['a corner piece', '/assets/savane-bas-droite.png', true],
    ['a path of the workspace’s own list', '/assets/lavande.jpg', true],
    ['a loopback server', 'http://127.0.0.1:8123/item.png', false],
    ['a secure address', 'https://example.org/pixel.gif', false],
    ['a protocol-relative address', '//example.org/pixel.gif', false],
    ['the bridge’s scheme', 'kadrelle-ipc://localhost/x', false],
    ['another host of the app scheme', 'kadrelle://autre/assets/roses.png', false],
    ['a local file', 'file:///etc/passwd', false],
    ['a script', 'javascript:alert(1)', false],
    ['a path that leaves "/assets/"', '/assets/../../etc/passwd', false],
    ['an encoded way out', '/assets/%2e%2e/index.html', false],
    ['a listed path with a query', '/assets/roses.png?x=1', false],
    ['a relative path', 'photo.png', false],
    ['an asset no list names', '/assets/frames/ornement-coins-or.svg', false],
    ['the page’s script', '/assets/index-C-cDhDdx.js', false],
    ['a blob URL', 'blob:kadrelle://localhost/1234', false],
    ['a data URL of a page', 'data:text/html,<img src=x>', false],
    ['a data URL without a type', 'data:;base64,iVBORw0KGgo=', false],
    ['a data URL cut before its comma', 'data:image/png;base64', false],
    ['a space before a data URL', ` ${png}`, false],
    ['an empty text', '', false],
    ['a number', 7, false],
    ['null', null, false],
  ])('%s: %s', (_name, source, drawable) => {
    expect(isDrawableSource(source, listed)).toBe(drawable);
  });

  it('tells a 50 MB data URL without a comma at once', () => {
    expect(isDrawableSource('data:image/png;' + 'A'.repeat(50 * 1024 * 1024), listed)).toBe(false);
  });

  it('knows the wedding ornaments only when the workspace names them', () => {
    expect(isDrawableSource('/assets/wedding/raphia-jasmin-bas-droite.webp', listed)).toBe(false);
    expect(isDrawableSource('/assets/wedding/raphia-jasmin-bas-droite.webp', builtInImagePaths(['/assets/wedding/raphia-jasmin-bas-droite.webp']))).toBe(true);
  });
});

describe('mayRequestSource', () => {
  it('lets every listed picture through', () => {
    expect([...listed].filter((path) => !mayRequestSource(path))).toEqual([]);
  });

  it.each<[string, boolean]>([
    [png, true],
    ['/assets/frames/roses-01.webp', true],
    ['/assets/frame-thumbs/roses-01.webp', true],
    ['/assets/../index.html', false],
    ['/assets/a/../../x', false],
    ['/assets//x.png', false],
    ['/assets/x.png?y', false],
    ['/index.html', false],
    ['http://127.0.0.1/x.png', false],
    ['kadrelle-ipc://localhost/x', false],
  ])('%s: %s', (source, allowed) => {
    expect(mayRequestSource(source)).toBe(allowed);
  });
});
