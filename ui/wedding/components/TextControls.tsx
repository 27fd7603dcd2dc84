// A text line's controls: its text, font, size, colour, bold and alignment.
import { limits } from '../../editing/limits';
import type { TextAlign, WeddingTextItem } from '../model/items';
import { weddingFonts } from '../texts';
import type { WeddingActions } from '../useWedding';
import { Slider } from './Slider';

const aligns: readonly { value: TextAlign; label: string }[] = [
  { value: 'left', label: 'Gauche' },
  { value: 'center', label: 'Centre' },
  { value: 'right', label: 'Droite' },
];

export function TextControls({ item, actions }: { item: WeddingTextItem; actions: WeddingActions }) {
  const update = (change: Partial<WeddingTextItem>) => actions.updateItem(item.id, change);
  return (
    <>
      <label>
        Texte de cette ligne
        <textarea rows={3} maxLength={limits.textLength} value={typeof item.text === 'string' ? item.text : ''} onChange={(e) => update({ text: e.target.value })} />
      </label>
      <label>
        Police
        <select value={item.font} onChange={(e) => update({ font: e.target.value })}>
          {weddingFonts.map((f) => (
            <option key={f.value} value={f.value}>
              {f.label}
            </option>
          ))}
        </select>
      </label>
      <Slider caption={<>Taille <b>{item.fontSize}</b></>} min={16} max={110} step={1} value={item.fontSize}
        onValue={(fontSize) => update({ fontSize })} />
      <label>
        Couleur
        <input type="color" className="wedding-color" value={item.color} onChange={(e) => update({ color: e.target.value })} />
      </label>
      <div className="wedding-style-row">
        <button type="button" className={item.bold ? 'active' : undefined} onClick={() => update({ bold: !item.bold })}>
          Gras
        </button>
        {aligns.map((a) => (
          <button key={a.value} type="button" className={item.align === a.value ? 'active' : undefined} onClick={() => update({ align: a.value })}>
            {a.label}
          </button>
        ))}
      </div>
    </>
  );
}
