// The "Textes" tab: the two templates and one field per text line, numbered among the lines only.
import { limits } from '../../editing/limits';
import { Trash2 } from 'lucide-react';
import type { WeddingTextItem } from '../model/items';
import type { Wedding } from '../useWedding';
import { CommandButton } from './CommandButton';

// A one-line field drops line breaks from its value; they travel through it as line separators,
// so that typing into the field of a line with breaks keeps them.
const lineBreak = /\r?\n/g;
const separator = /\u2028/g;
const inField = (text: unknown) => (typeof text === 'string' ? text.replace(lineBreak, '\u2028') : '');
const fromField = (value: string) => value.replace(separator, '\n');

export function TextsTab({ wedding }: { wedding: Wedding }) {
  const { state, actions } = wedding;
  const lines = state.doc.items.filter((item): item is WeddingTextItem => item.kind === 'text');
  return (
    <>
      <div className="wedding-template-buttons">
        <button type="button" onClick={() => actions.applyTemplate('fr')}>
          Modèle français
        </button>
        <button type="button" onClick={() => actions.applyTemplate('mg')}>
          Modely malagasy
        </button>
      </div>
      <p className="wedding-small">Chaque ligne est indépendante : modifiez-la ici ou déplacez-la sur la page.</p>
      <div className="wedding-line-list">
        {lines.map((line, i) => (
          <div key={line.id} className={line.id === state.selectedItemId ? 'wedding-line active' : 'wedding-line'}>
            <span>{i + 1}</span>
            <input
              type="text"
              aria-label={`Ligne ${i + 1}`}
              maxLength={limits.textLength}
              value={inField(line.text)}
              onFocus={() => actions.select(line.id)}
              onChange={(e) => actions.updateItem(line.id, { text: fromField(e.target.value) })}
            />
            <button type="button" title="Supprimer cette ligne" onClick={() => actions.removeItem(line.id)}>
              <Trash2 size={13} />
            </button>
          </div>
        ))}
      </div>
      <CommandButton id="addTextLine" state={state} run={actions.run} className="wedding-add" />
    </>
  );
}
